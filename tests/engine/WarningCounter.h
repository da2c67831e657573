#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

// Keeps the warnings and errors logged while it lives, so a test can check that bad input
// was reported.
class WarningCounter {
public:
    WarningCounter() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(message);
        });
    }
    ~WarningCounter() { engine::Log::SetSink({}); }
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;

    bool Saw(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(), [part](const std::string& l) { return l.find(part) != l.npos; });
    }

    std::vector<std::string> lines;
};

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

// Collects log lines while it lives, Debug included, so a test can check that a fault was reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when a line of that level contains `fragment`.
    bool Has(engine::LogLevel level, std::string_view fragment) const;
    // Lines of that level or worse.
    int Count(engine::LogLevel atLeast) const;
    bool Contains(std::string_view fragment) const;
    // Warnings and errors: what a test of bad input looks for.
    bool Saw(std::string_view fragment) const;
    int Problems() const;

private:
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    engine::LogLevel previousLevel_;
};

}  // namespace testing_support

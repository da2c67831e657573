/*
 * Takes over the engine's log sink for as long as the object lives and keeps every line with its
 * level for counting and searching.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace core_tests {

// Collects log lines while alive so a test can tell whether a fault was reported.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            // The text is copied because the view may not outlive the call.
            lines_.emplace_back(level, std::string(message));
        });
    }
    // Clears the sink instead of restoring an earlier one, so captures do not nest.
    ~LogCapture() { engine::Log::SetSink({}); }
    // The sink holds this object's address; deleting the copy also rules out an implicit move.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(engine::LogLevel atLeast) const {
        int n = 0;
        for (const auto& [level, text] : lines_) n += level >= atLeast ? 1 : 0;
        return n;
    }
    bool Contains(const std::string& part) const {
        for (const auto& [level, text] : lines_)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

private:
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

}  // namespace core_tests

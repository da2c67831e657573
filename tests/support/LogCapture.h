#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

// Collects log lines while it lives, Debug included.
class LogCapture {
public:
    LogCapture() : previousLevel_(engine::Log::MinLevel()) {
        engine::Log::SetMinLevel(engine::LogLevel::Debug);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines_.push_back({level, std::string(line)});
        });
    }
    ~LogCapture() {
        engine::Log::SetSink({});
        engine::Log::SetMinLevel(previousLevel_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(engine::LogLevel level, std::string_view part) const {
        for (const auto& l : lines_)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines_;
    engine::LogLevel previousLevel_;
};

}  // namespace testing_support

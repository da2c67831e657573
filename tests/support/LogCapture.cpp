/*
 * Installs itself as the engine's log sink at Debug level, stores each line with its level, and
 * answers questions about them. Sink and level belong to the whole process, so captures should not
 * overlap.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testing_support {

// The old level is read here, before the body lowers it, so the destructor can put it back.
LogCapture::LogCapture() : previousLevel_(engine::Log::MinLevel()) {
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
        // The text is copied because a string_view does not own its characters.
        lines_.emplace_back(level, std::string(message));
    });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it must be removed before the lines are destroyed.
    engine::Log::SetSink({});
    engine::Log::SetMinLevel(previousLevel_);
}

bool LogCapture::Has(engine::LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const auto& line) {
        return line.first == level && line.second.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(engine::LogLevel atLeast) const {
    // This relies on LogLevel values rising with severity.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) { return l.first >= atLeast; }));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const auto& l) { return l.second.find(fragment) != std::string::npos; });
}

bool LogCapture::Saw(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const auto& line) {
        return line.first >= engine::LogLevel::Warning && line.second.find(fragment) != std::string::npos;
    });
}

int LogCapture::Problems() const { return Count(engine::LogLevel::Warning); }

}  // namespace testing_support

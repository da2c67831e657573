/*
 * Filters each message by the minimum level, then hands it to the installed sink or, when there is
 * none, prints it to stderr. The sink and the level are function-local statics, so logging works
 * even during another file's static initialization.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& SinkRef() { static Log::Sink sink; return sink; }
LogLevel& MinLevelRef() { static LogLevel level = LogLevel::Debug; return level; }
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level < MinLevelRef()) return;
    if (auto& sink = SinkRef()) { sink(level, message); return; }
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetSink(Sink sink) { SinkRef() = std::move(sink); }
void Log::SetMinLevel(LogLevel level) { MinLevelRef() = level; }
LogLevel Log::MinLevel() { return MinLevelRef(); }

}  // namespace engine

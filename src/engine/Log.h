/*
 * Turns a list of streamable arguments into one message and passes it on at the level of the
 * function called. The level is tested here before any formatting and once more in Write, which
 * can also be called directly.
 */
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// The order matters: levels are compared with <, so a minimum of Warning drops Debug and Info.
enum class LogLevel { Debug, Info, Warning, Error };

// The one logger. Messages go to stderr unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void SetSink(Sink sink);             // empty restores stderr
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    template <class... Args> static void Debug(const Args&... a) { Emit(LogLevel::Debug, a...); }
    template <class... Args> static void Info(const Args&... a) { Emit(LogLevel::Info, a...); }
    template <class... Args> static void Warning(const Args&... a) { Emit(LogLevel::Warning, a...); }
    template <class... Args> static void Error(const Args&... a) { Emit(LogLevel::Error, a...); }

private:
    template <class... Args> static void Emit(LogLevel level, const Args&... a) {
        // A dropped message costs no stream or string, though the caller has already evaluated its
        // arguments.
        if (level < MinLevel()) return;
        std::ostringstream out;
        (out << ... << a);
        Write(level, out.str());
    }
};

}  // namespace engine

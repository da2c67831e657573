/*
 * Turns the argument list into an Options value in one pass from left to right. Flags are matched
 * exactly, and a shared lambda takes the argument after a flag as its value. The first mistake
 * ends the parse with a message; a repeated option replaces its earlier value, except --put, which
 * collects pairs.
 */
#include "app/Options.h"

#include <charconv>

namespace app {

const char* Usage() {
    return "usage: mergegame [--headless] [--data DIR] [--script FILE] [--put KEY FILE]... [--assets DIR] [--server URL] [--bundles URL] [--developer] [--seed N]\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moving `i` on keeps the loop from reading the value as a flag. The value is taken as
            // it stands, so "--data --headless" names a folder "--headless".
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetDir)) return std::nullopt;
        } else if (a == "--server") {
            if (!value(o.serverUrl)) return std::nullopt;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--bundles") {
            if (!value(o.bundlesUrl)) return std::nullopt;
        } else if (a == "--seed") {
            std::string text;
            if (!value(text)) return std::nullopt;
            uint32_t seed = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            // from_chars stops at the first character that does not fit, so "12x" is caught by the
            // end check, while "-1" and 4294967296 are caught by the error code.
            if (ec != std::errc() || end != text.data() + text.size()) {
                error = "--seed needs a whole number from 0 to 4294967295, not " + text;
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--put") {
            std::string key, file;
            if (!value(key) || !value(file)) return std::nullopt;
            o.puts.emplace_back(std::move(key), std::move(file));
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app

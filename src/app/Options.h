#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// What the command line asks of the host.
struct Options {
    bool headless = false;
    std::string dataDir;
    std::string scriptFile;
    std::string assetDir;
    std::string serverUrl;  // overrides the settings file's game server address
    bool developer = false;  // shows the test and cheat controls
    std::string bundlesUrl;  // where the bundles are fetched from; the server address when empty
    std::vector<std::pair<std::string, std::string>> puts;  // settings key, file
    std::optional<uint32_t> seed;  // the random draws' seed; from the clock when not given
};

// Parses argv; on a bad command line returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

const char* Usage();

}  // namespace app

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace devserver {

// The development settings that the game and this server share: the server address, the app
// key and the signing secret. Only their lengths are ever logged.
struct ServerSettings {
    std::string url;
    std::string appKey;
    std::string signingSecret;

    // The project's assets/configs/ServerSettings.json.
    static std::filesystem::path DefaultPath();
    // Empty, with a log line, when the file is missing or malformed.
    static std::optional<ServerSettings> Load(const std::filesystem::path& file);
};

}  // namespace devserver

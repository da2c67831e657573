#pragma once

#include <string>

namespace game {

// The game server's address, app key and signing secret: development settings read from one
// asset that the local server reads too. None of them is ever logged.
class ServerSettings {
public:
    static constexpr const char* kAsset = "configs/ServerSettings.json";

    static const std::string& Url();
    static const std::string& AppKey();
    static const std::string& SigningSecret();

    // The host's --server address wins over the file's; the empty text drops the override.
    static void SetUrl(std::string url);
    // Where the downloadable bundles lie: the --bundles address, else the game server's.
    static const std::string& BundleUrl();
    static void SetBundleUrl(std::string url);
    // Reads the asset again on next use (tests, or after the asset folder changed).
    static void Reload();
};

}  // namespace game

/*
 * Loads the shared settings from a JSON file and hands them out only if both keys have the exact
 * length and consist of letters and digits.
 */
#include "devserver/ServerSettings.h"

#include <cctype>

#include "devserver/JsonText.h"
#include "engine/Log.h"

namespace devserver {

using engine::Log;

namespace {

bool IsAlphanumeric(const std::string& text, size_t length) {
    if (text.size() != length) return false;
    for (const unsigned char c : text)
        if (!std::isalnum(c)) return false;
    return true;
}

}  // namespace

std::filesystem::path ServerSettings::DefaultPath() { return MG_DEVSERVER_SETTINGS; }

std::optional<ServerSettings> ServerSettings::Load(const std::filesystem::path& file) {
    const auto tree = ReadJsonFile(file);
    if (!tree || !tree->is_object()) {
        Log::Error("devserver: server settings ", file.string(), " are missing or not a JSON object");
        return std::nullopt;
    }
    // The values follow the field order of the struct. Url is not checked, so a missing one stays
    // an empty string.
    ServerSettings s{TextOf(*tree, "Url"), TextOf(*tree, "AppKey"), TextOf(*tree, "SigningSecret")};
    if (!IsAlphanumeric(s.appKey, 41) || !IsAlphanumeric(s.signingSecret, 82)) {
        // A missing key reads as empty text and shows up here as length 0.
        Log::Error("devserver: server settings need a 41-character AppKey and an 82-character SigningSecret "
                   "of letters and digits (got ", s.appKey.size(), " and ", s.signingSecret.size(), ")");
        return std::nullopt;
    }
    return s;
}

}  // namespace devserver

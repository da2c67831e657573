#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// The login data the server client sends: the host's JSON object with a "timestamp" and an
// "apptoken" appended. The host's text is parsed and written again, never edited as text, so
// quotes or braces inside its values cannot break the object.
class LoginPayload {
public:
    // The device's Unix seconds (not the game clock), to the nearest second, as decimal text.
    static std::string Timestamp();
    // Lower-case hex MD5 of the timestamp followed by the lower-case hex MD5 of the secret.
    static std::string AppToken(const std::string& timestamp, const std::string& signingSecret);

    // Nothing when the host's text is not a JSON object.
    static std::optional<std::string> Build(std::string_view hostJson);
    static std::optional<std::string> Build(std::string_view hostJson, const std::string& timestamp);
    // Appends the two fields to an object and writes it compactly.
    static std::string Finish(nlohmann::ordered_json object, const std::string& timestamp);
};

}  // namespace game

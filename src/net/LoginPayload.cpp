/*
 * Signs the host's login JSON: Build parses it, and Finish adds a timestamp and a token derived
 * from that same timestamp.
 */
#include "net/LoginPayload.h"

#include <cmath>
#include <cstdint>

#include "engine/Log.h"
#include "engine/Md5.h"
#include "engine/Time.h"
#include "net/ServerSettings.h"

namespace game {

std::string LoginPayload::Timestamp() {
    const double now = engine::Time::UnixNow();
    // The cast below is reached only by values an int64_t can hold: 1700000000.6 gives
    // "1700000001", while NaN, infinity or a negative reading gives "0".
    if (!std::isfinite(now) || now < 0 || now > 9.0e15) {
        engine::Log::Error("LoginPayload: the device clock reads no usable time; timestamp 0");
        return "0";
    }
    return std::to_string(static_cast<int64_t>(std::llround(now)));
}

std::string LoginPayload::AppToken(const std::string& timestamp, const std::string& signingSecret) {
    return engine::Md5::Hex(timestamp + engine::Md5::Hex(signingSecret));
}

std::optional<std::string> LoginPayload::Build(std::string_view hostJson) { return Build(hostJson, Timestamp()); }

std::optional<std::string> LoginPayload::Build(std::string_view hostJson, const std::string& timestamp) {
    auto object = nlohmann::ordered_json::parse(hostJson, nullptr, false);
    // With exceptions off, a parse error yields a discarded value, which is no object either, so
    // this one test covers both.
    if (!object.is_object()) return std::nullopt;
    return Finish(std::move(object), timestamp);
}

std::string LoginPayload::Finish(nlohmann::ordered_json object, const std::string& timestamp) {
    // Erased first so that the two fields always close the object, as the server expects.
    object.erase("timestamp");
    object.erase("apptoken");
    object["timestamp"] = timestamp;
    object["apptoken"] = AppToken(timestamp, ServerSettings::SigningSecret());
    // The replace handler writes U+FFFD for invalid UTF-8, where the default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace game

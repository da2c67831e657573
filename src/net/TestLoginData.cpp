/*
 * Builds three ready login texts from fixed test values. Each method lists its own fields and
 * passes them to Payload, which puts the app key in front and lets LoginPayload finish the object
 * with a timestamp. The app key is read from ServerSettings at each call, so a reload there shows
 * in the next login.
 */
#include "net/TestLoginData.h"

#include <initializer_list>
#include <utility>

#include "net/LoginPayload.h"
#include "net/ServerSettings.h"

namespace game {

namespace {

// The three logins share these values, so they all present the same device id, package and
// version.
constexpr const char* kDevice = "editor";
constexpr const char* kPackage = "com.mergetown.editor";
constexpr const char* kUuid = "editor-test-device-0001";
constexpr const char* kVersion = "1.0.0";
constexpr const char* kCountry = "US";
constexpr const char* kGaid = "00000000-0000-0000-0000-000000000001";
constexpr const char* kTestTime = "1700000000";

using Fields = std::initializer_list<std::pair<const char*, std::string>>;

std::string Payload(Fields fields) {
    // An ordered object keeps the fields as inserted, where the plain json type would sort them by
    // key. The order of each list below is therefore the order handed to Finish.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["appkey"] = ServerSettings::AppKey();
    for (const auto& [key, value] : fields) object[key] = value;
    return LoginPayload::Finish(std::move(object), LoginPayload::Timestamp());
}

}  // namespace

std::string TestLoginData::Guest() {
    // The key is spelled "platformOs", which is the spelling ServerCall::LoginHeaders looks up.
    return Payload({{"platformOs", "android"},
                    {"drivers", kDevice},
                    {"packageName", kPackage},
                    {"uuid", kUuid},
                    {"version", kVersion},
                    {"country", kCountry},
                    {"gaid", kGaid}});
}

std::string TestLoginData::Apple() {
    return Payload({{"country", kCountry},
                    {"nickname", "EditorApple"},
                    {"drivers", kDevice},
                    {"uuid", kUuid},
                    {"timeStamp", kTestTime},
                    {"apple_client_user", "editor.apple.user.0001"},
                    {"version", kVersion},
                    {"platformOs", "ios"},
                    {"packageName", kPackage},
                    {"gaid", kGaid}});
}

std::string TestLoginData::Google() {
    return Payload({{"avatar", "https://example.com/editor-avatar.png"},
                    {"country", kCountry},
                    {"uuid", kUuid},
                    {"drivers", kDevice},
                    {"email", "editor@example.com"},
                    {"google_id", "editor-google-0001"},
                    {"google_token", "editor-google-token"},
                    {"nickname", "EditorGoogle"},
                    {"packageName", kPackage},
                    {"platformOs", "android"},
                    {"timeStamp", kTestTime},
                    {"version", kVersion}});
}

}  // namespace game

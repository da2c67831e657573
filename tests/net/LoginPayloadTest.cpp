/*
 * Checks how a login payload is built from host data and how the bridge variants carry it to the
 * server client. The first tests call LoginPayload and ServerSettings directly. The others follow
 * a whole login: the Android bridge calls the host, waits for the matching answer and then runs
 * the login hook, while the editor variant goes straight to the hook and the iOS variant gets its
 * answers through Receive.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Md5.h"
#include "engine/Node.h"
#include "net/BridgeFixture.h"
#include "net/EditorMgr.h"
#include "net/IosMgr.h"
#include "net/LoginPayload.h"
#include "net/ServerSettings.h"
#include "support/LogCapture.h"

namespace bridge_test {
namespace {

using game::LoginPayload;
using nlohmann::ordered_json;

// ordered_json keeps keys in insertion order, so comparing this list checks the order of the
// fields as well as their presence.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(LoginPayloadTest, TheAppTokenSignsTheTimestampWithTheSecretsDigest) {
    // md5("1767225600" + md5("abc")), worked out apart from our code.
    EXPECT_EQ(LoginPayload::AppToken("1767225600", "abc"), "59f21eccfc2d4a96c791a141baa3c30a");
}

TEST(LoginPayloadTest, HostDataIsExtendedAsJsonEvenWithQuotesAndBraces) {
    // The uuid holds an escaped quote followed by a brace, and the country holds braces and a
    // backslash, so cutting the text at a quote or brace would spoil it.
    const std::string host = R"({"uuid": "dev\"}1", "timestamp": "old", "country" : "a{b}\\", "n": 3})";
    const auto payload = LoginPayload::Build(host, "1767225600");
    ASSERT_TRUE(payload);
    // With exceptions off, bad text gives a discarded value, which the next check reports together
    // with the payload.
    const auto object = ordered_json::parse(*payload, nullptr, false);
    ASSERT_TRUE(object.is_object()) << *payload;
    // The host's own "timestamp" stood second; it is dropped and the new one is added near the
    // end, just before the token.
    EXPECT_EQ(Keys(object), (std::vector<std::string>{"uuid", "country", "n", "timestamp", "apptoken"}));
    EXPECT_EQ(object["uuid"], "dev\"}1");
    EXPECT_EQ(object["country"], "a{b}\\");
    EXPECT_EQ(object["timestamp"], "1767225600");
    EXPECT_EQ(object["apptoken"], LoginPayload::AppToken("1767225600", game::ServerSettings::SigningSecret()));
    // No value here contains a space, so a space could only come from formatting between the
    // fields.
    EXPECT_EQ(payload->find(' '), std::string::npos);
}

TEST(LoginPayloadTest, HostDataThatIsNoObjectGivesNoPayload) {
    // The first and fourth texts do not parse at all; the others are valid JSON but not objects.
    for (const char* text : {"", "false", "[1]", "{\"uuid\":", "\"text\""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LoginPayload::Build(text, "1"));
    }
}

TEST(ServerSettingsTest, TheSettingsFileHoldsTheDevelopmentKeysAndTheHostMayMoveTheServer) {
    game::ServerSettings::Reload();
    EXPECT_EQ(game::ServerSettings::AppKey().size(), 41u);
    EXPECT_EQ(game::ServerSettings::SigningSecret().size(), 82u);
    const std::string fileUrl = game::ServerSettings::Url();
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(fileUrl.rfind("http", 0), 0u);
    game::ServerSettings::SetUrl("http://127.0.0.1:9999");
    EXPECT_EQ(game::ServerSettings::Url(), "http://127.0.0.1:9999");
    game::ServerSettings::SetUrl("");
    EXPECT_EQ(game::ServerSettings::Url(), fileUrl);
}

TEST_F(BridgeTest, AGuestLoginSendsTheHostDataWithTimestampAndToken) {
    int failed = 0;
    bridge->UserTouristLogin(nullptr, [&] { ++failed; });
    EXPECT_EQ(host->calls.back().operation, "TouristLogin");
    Answer("TouristLoginDataInit", R"({"appkey":"k","uuid":"u-1","gaid":"g"})");
    ASSERT_EQ(events, std::vector<std::string>{"guest login"});
    const auto payload = ordered_json::parse(payloads[0]);
    EXPECT_EQ(Keys(payload), (std::vector<std::string>{"appkey", "uuid", "gaid", "timestamp", "apptoken"}));
    EXPECT_EQ(payload["timestamp"], "1767225600");  // the device clock, not the game clock

    // The capture has to exist before the second answer. The first answer used up the waiting
    // login, so this one reaches no hook and leaves a log line instead.
    testing_support::LogCapture log;
    Answer("TouristLoginDataInit", R"({"uuid":"u-2"})");
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(log.Saw("nothing granted"));
    ASSERT_TRUE(loginFail);
    loginFail();  // the server client runs the failure it was given
    EXPECT_EQ(failed, 1);
}

// A refused or unreadable host answer ends the login without going to the server client, which is
// why `events` is still empty after both rounds.
TEST_F(BridgeTest, GoogleLoginAnswersFalseOrNoObjectFailAtOnce) {
    for (const char* text : {"false", "not json"}) {
        SCOPED_TRACE(text);
        int failed = 0;
        bridge->UserGoogleLogin(nullptr, [&] { ++failed; });
        Answer("GoogleLoginDataInit", text);
        EXPECT_EQ(failed, 1);
    }
    EXPECT_TRUE(events.empty());
    bridge->UserGoogleLogin(nullptr, nullptr);
    // A guest answer must neither start a login nor use up the waiting Google one: the next line
    // still gets through, and "google login" is the sole event.
    Answer("TouristLoginDataInit", R"({"uuid":"u"})");  // not the kind that waits
    Answer("GoogleLoginDataInit", R"({"uuid":"u","google_id":"g"})");
    EXPECT_EQ(events, std::vector<std::string>{"google login"});
}

TEST_F(BridgeTest, TheEditorVariantLogsInWithTestDataAndSucceedsAtOnce) {
    auto* editor = engine::Node::Create("EditorMgr")->AddComponent<game::EditorMgr>();
    editor->UserTouristLogin(nullptr, nullptr);
    editor->UserGoogleLogin(nullptr, nullptr);
    editor->UserApplerLogin(nullptr, nullptr);
    // No host answer was played, so the three hooks ran inside the calls. The order also fixes
    // which payload sits at index 0, 1 and 2.
    ASSERT_EQ(events, (std::vector<std::string>{"guest login", "google login", "apple login"}));
    EXPECT_EQ(Keys(ordered_json::parse(payloads[0])),
              (std::vector<std::string>{"appkey", "platformOs", "drivers", "packageName", "uuid", "version", "country",
                                        "gaid", "timestamp", "apptoken"}));
    EXPECT_EQ(ordered_json::parse(payloads[1]).value("google_id", ""), "editor-google-0001");
    EXPECT_EQ(ordered_json::parse(payloads[2]).value("apple_client_user", ""), "editor.apple.user.0001");

    events.clear();
    int granted = 0;
    editor->ShowVideo([&] { ++granted; }, nullptr);
    editor->Buy(3, "1_3", [&] { ++granted; }, nullptr);
    // Both rewards are granted before the calls return, and each one is followed by an upload.
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"upload", "upload"}));
    // That is 86400 seconds, one day, past the fixture's `now` of 1767225600.
    EXPECT_EQ(Player().StoreData->PayTime, 1767312000);
    EXPECT_FALSE(Player().IsPaidPlayers);
}

TEST_F(BridgeTest, TheIosVariantGrantsAnApplePurchaseOnce) {
    auto* ios = engine::Node::Create("IosMgr")->AddComponent<game::IosMgr>();
    int granted = 0;
    ios->Buy(3, "1_3", [&] { ++granted; }, nullptr);
    EXPECT_TRUE(ios->Receive("sendToGameAppleProductInfo", "true"));
    // A repeated product message for the same Buy must not grant again, so the count stays at 1.
    ios->Receive("sendToGameAppleProductInfo", "true");
    EXPECT_EQ(granted, 1);
    // Saved reads the settings store, so the flag must have been written out and not just set in
    // memory.
    EXPECT_TRUE(Saved().IsPaidPlayers);
    EXPECT_EQ(ios->GetLanguage(), "0");

    int failed = 0;
    ios->UserApplerLogin(nullptr, [&] { ++failed; });
    ios->Receive("AppleNativeLoginCallback", "false");
    EXPECT_EQ(failed, 1);
    // Purchase, language and login on this variant all went by without a call to the installed
    // NativeHost.
    EXPECT_TRUE(host->calls.empty());
}

}  // namespace
}  // namespace bridge_test

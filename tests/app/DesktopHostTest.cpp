#include "app/DesktopHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/PlayerDataManager.h"
#include "engine/MessageReceiver.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "net/NativeHost.h"
#include "net/PlatfromMgr.h"
#include "support/EngineTest.h"

namespace {

using app::DesktopHost;
using Mode = DesktopHost::Mode;

// Stands in for the bridge's variant: what arrives on "AndroidMgr", by method name.
class Answers : public engine::MessageReceiver {
public:
    void Awake() override {
        // The lambda keeps only the pointer to the method name, which stays valid because the
        // names are string literals.
        for (const char* method :
             {"TouristLoginDataInit", "GoogleLoginDataInit", "PlayAdsOver", "GooglePayOver", "GaidInit"})
            RegisterMessage(method, [this, method](const std::string& text) { received.push_back({method, text}); });
    }
    std::vector<std::pair<std::string, std::string>> received;
};

class DesktopHostTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base SetUp has to run first, since the host is built on the data directory it
        // provides.
        host = std::make_shared<DesktopHost>(dataDir());
    }
    // Creates the recorder on first use and returns the same one afterwards. The pointer does not
    // own it; the component belongs to its node.
    Answers& Receiver() {
        if (!answers) answers = engine::Node::Create("AndroidMgr")->AddComponent<Answers>();
        return *answers;
    }
    // The one answer given within `seconds`, if any.
    std::optional<std::pair<std::string, std::string>> AnswerWithin(double seconds) {
        // Clears earlier messages first, so only answers delivered during this wait count. Call it
        // after host->Call and before any other frames run, or the answer is thrown away here.
        Receiver().received.clear();
        RunFor(seconds);
        if (Receiver().received.empty()) return std::nullopt;
        EXPECT_EQ(Receiver().received.size(), 1u);
        return Receiver().received.front();
    }
    // Returns an empty string when the file does not exist.
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(dataDir() / name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::shared_ptr<DesktopHost> host;
    Answers* answers = nullptr;
};

TEST_F(DesktopHostTest, AnswersByMethodNameInEachMode) {
    struct Case {
        std::string operation;
        Mode mode;
        std::string method;  // empty: no answer at all
        std::string text;    // checked when not empty
    };
    // None means silence, while Failure still sends a message. For getGaid that failure message
    // has an empty text, so the arrival and the text are checked separately.
    const std::vector<Case> cases = {
        {"showVideoAd", Mode::Success, "PlayAdsOver", "true"},
        {"showVideoAd", Mode::Failure, "PlayAdsOver", "false"},
        {"showVideoAd", Mode::None, "", ""},
        {"GooglePay", Mode::Success, "GooglePayOver", "true"},
        {"GooglePay", Mode::Failure, "GooglePayOver", "false"},
        {"GooglePay", Mode::None, "", ""},
        {"GoogleLogin", Mode::Failure, "GoogleLoginDataInit", "false"},
        {"GoogleLogin", Mode::None, "", ""},
        {"getGaid", Mode::Failure, "GaidInit", ""},
        {"TouristLogin", Mode::None, "", ""},
    };
    Receiver();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation + " " + std::to_string(static_cast<int>(c.mode)));
        host->SetMode(c.operation, c.mode);
        // The returned string is empty in every mode, even when an answer follows later.
        EXPECT_EQ(host->Call(c.operation, {"5", "1_5", "uid", "token"}), "");
        const auto answer = AnswerWithin(2.0);
        if (c.method.empty()) {
            EXPECT_FALSE(answer);
            continue;
        }
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->first, c.method);
        EXPECT_EQ(answer->second, c.text);
    }
}

TEST_F(DesktopHostTest, GoogleSignInIsTheAccountOfTheSettingOrATestAccount) {
    ASSERT_TRUE(engine::Prefs::Open(dataDir()));
    struct Case {
        std::string setting;  // empty: unset
        std::string googleId; // empty: the sign-in fails
    };
    const std::string testAccount = "desktop-";
    for (const Case& c : {Case{"", testAccount}, Case{"acct-7", "acct-7"}, Case{"false", ""}}) {
        // Deleting the key keeps one case's setting from leaking into the next. No mode is set in
        // this test, so the setting alone decides the outcome, and the text "false" makes the
        // sign-in fail.
        SCOPED_TRACE(c.setting);
        if (c.setting.empty()) engine::Prefs::DeleteKey("host_google_id");
        else engine::Prefs::SetString("host_google_id", c.setting);
        Receiver();
        host->Call("GoogleLogin", {});
        const auto answer = AnswerWithin(0.5);
        ASSERT_TRUE(answer);
        if (c.googleId.empty()) {
            EXPECT_EQ(answer->second, "false");
            continue;
        }
        const auto data = nlohmann::json::parse(answer->second);
        // rfind with position 0 is a prefix test. It lets the generated test account match on
        // "desktop-" whatever follows.
        EXPECT_EQ(data.at("google_id").get<std::string>().rfind(c.googleId, 0), 0u);
    }
    engine::Prefs::Close();
}

TEST_F(DesktopHostTest, VideosAndPurchasesAnswerAfterTheDelayLoginsAtTheNextFrame) {
    Receiver();
    host->Call("GooglePay", {});
    // Nothing may arrive in the first half of the delay. The second wait then ends at one and a
    // half delays, well past the moment the answer is due.
    EXPECT_FALSE(AnswerWithin(DesktopHost::kAnswerDelay / 2));
    EXPECT_TRUE(AnswerWithin(DesktopHost::kAnswerDelay));

    Receiver().received.clear();
    host->Call("TouristLogin", {});
    host->Call("getGaid", {});
    RunFrames(1);
    // Two answers are expected at once, so the list is read directly; AnswerWithin would clear it
    // and accept only one. They arrive in the order of the calls, login first.
    ASSERT_EQ(Receiver().received.size(), 2u);
    const auto login = nlohmann::json::parse(Receiver().received[0].second);
    EXPECT_EQ(login.value("uuid", ""), host->deviceId());
    for (const char* key : {"appkey", "platformOs", "drivers", "packageName", "version", "country", "gaid"})
        EXPECT_TRUE(login.contains(key)) << key;
    // The fallback "?" makes a login without a gaid fail the comparison instead of matching an
    // empty text.
    EXPECT_EQ(Receiver().received[1].second, login.value("gaid", "?"));
    EXPECT_EQ(DesktopHost(dataDir()).deviceId(), host->deviceId());  // the same guest every run

    host->SetMode("TouristLogin", Mode::Failure);
    host->Call("TouristLogin", {});
    const auto failed = AnswerWithin(0.1);
    ASSERT_TRUE(failed);
    // A failed guest login is still a JSON object, only with an empty uuid, unlike the plain
    // "false" of a failed Google login.
    EXPECT_EQ(nlohmann::json::parse(failed->second).value("uuid", "?"), "");
}

TEST_F(DesktopHostTest, TheDeviceIdFileIsReadableByItsOwnerOnly) {
    namespace fs = std::filesystem;
    const fs::path file = dataDir() / "device_id";
    // The mask keeps just the read, write and execute bits of owner, group and others. The file
    // already exists at the first check because SetUp has built a host.
    const auto mode = [&] { return fs::status(file).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write);
    // A file kept by an older build, open to everyone, is closed when it is read.
    fs::permissions(file, fs::perms::all, fs::perm_options::replace);
    const std::string id = host->deviceId();
    EXPECT_EQ(DesktopHost(dataDir()).deviceId(), id);
    EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DesktopHostTest, ThePlayersConfirmationDecidesOnce) {
    Receiver();
    DesktopHost::Choice choice;
    std::string asked;
    // With a confirm handler set, the host hands over a Choice and sends nothing until it is
    // called. Keeping the Choice lets the test answer long after the call.
    host->SetConfirm([&](const std::string& operation, DesktopHost::Choice c) {
        asked = operation;
        choice = std::move(c);
    });
    host->Call("showVideoAd", {});
    EXPECT_EQ(asked, "showVideoAd");
    EXPECT_FALSE(AnswerWithin(3.0));  // waits for the player
    choice(false);
    // The second call must have no effect: the answer stays "false", and AnswerWithin also fails
    // if two messages arrive.
    choice(true);
    const auto answer = AnswerWithin(0.1);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->second, "false");
}

TEST_F(DesktopHostTest, AnalyticsCodesAreAppendedOneALine) {
    host->Call("clickEvent", {"A2000"});
    host->Call("clickEvent", {"A3001_1"});
    // A second host on the same directory must append rather than start the file again. The line
    // break inside the code becomes a space, so one event stays on one line.
    DesktopHost(dataDir()).Call("clickEvent", {"A1023\n_1"});
    EXPECT_EQ(ReadFile(DesktopHost::kAnalyticsFile), "A2000\nA3001_1\nA1023 _1\n");
}

TEST_F(DesktopHostTest, ThePhoneBridgeBuysThroughTheDesktopHost) {
    ASSERT_TRUE(engine::Prefs::Open(dataDir()));
    game::PlayerDataManager::Reset();
    // Receiver() is not called in this test, so the host's answers go to the bridge alone. The
    // installed host and the player data are global, which is why both are reset at the end.
    game::NativeHost::Install(host);
    auto* bridge = game::PlatfromMgr::getInstance();
    bridge->PlatfromInit();
    int granted = 0;
    bridge->Buy(6, "1_6", [&] { ++granted; }, nullptr);
    bridge->SendUmengEvent("1_6");
    // The purchase is answered only after the host's delay, so granted is still 0 until enough
    // frames have run.
    RunFor(1.0);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(game::PlayerDataManager::playerData().IsPaidPlayers);
    EXPECT_EQ(ReadFile(DesktopHost::kAnalyticsFile), "A1_6\n");
    game::NativeHost::Install(nullptr);
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
}

}  // namespace

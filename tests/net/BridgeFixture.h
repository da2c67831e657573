/*
 * Gives bridge tests a ready platform bridge whose host and server client are fakes that record. A
 * test starts an operation on `bridge`, looks at `host->calls`, then plays the host's reply with
 * Answer, which sends it as a message to "AndroidMgr". What the bridge then asks of its hooks
 * lands in `events`, with login payloads in `payloads`. Host, hooks, player data and settings
 * store are reached through static calls, so SetUp and TearDown have to stay paired.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "net/NativeHost.h"
#include "net/PlatfromMgr.h"
#include "support/EngineTest.h"

namespace bridge_test {

// Records every host call; results by operation name.
class FakeHost : public game::NativeHost {
public:
    struct Entry {
        std::string operation;
        std::vector<std::string> args;
    };
    std::string Call(const std::string& operation, const std::vector<std::string>& args) override {
        calls.push_back({operation, args});
        // An operation with no scripted result answers with an empty string, because operator[]
        // inserts one; fill `results` before the call that needs it.
        return results[operation];
    }
    int Count(const std::string& operation) const {
        int n = 0;
        for (const auto& c : calls) n += c.operation == operation ? 1 : 0;
        return n;
    }
    std::vector<Entry> calls;
    std::map<std::string, std::string> results;
};

// A set-up bridge in an empty scene, a fake host and hooks that record what the bridge asks of
// the panel manager and the server client into `events`.
class BridgeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        game::PlayerDataManager::Reset();
        // Host and hooks go in before the bridge is fetched and initialised, so whatever
        // initialisation asks for already meets the fakes.
        game::NativeHost::Install(host);
        game::PlatfromMgr::SetHooks(RecordingHooks());
        bridge = game::PlatfromMgr::getInstance();
        bridge->PlatfromInit();
    }
    void TearDown() override {
        // The recording hooks capture `this`, so they must be gone before the fixture is
        // destroyed.
        game::PlatfromMgr::SetHooks({});
        game::NativeHost::Install(nullptr);
        game::ConfigMgr::CheckerboardOperateInterval = 1000;
        game::PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }

    game::PlatfromMgr::Hooks RecordingHooks() {
        game::PlatfromMgr::Hooks h;
        h.ShowTopMask = [this] { events.push_back("mask on"); };
        h.HideTopMask = [this] { events.push_back("mask off"); };
        h.ShowText = [this](int row) { events.push_back("toast " + std::to_string(row)); };
        h.GetTime = [this] { return now; };
        h.GetUserGroup = [this] { return group; };
        h.GetVisitor = Login("guest");
        h.GetGoogleLoginValid = Login("google");
        h.GetAppleLoginValid = Login("apple");
        h.GetAddUserGameProgress = [this] { events.push_back("upload"); };
        return h;
    }
    // The success callback is dropped, so a hooked login ends only when a test runs `loginFail`. A
    // later login overwrites that callback.
    game::PlatfromMgr::Hooks::LoginRequest Login(std::string kind) {
        return [this, kind](const std::string& payload, game::LoginCallback, game::BridgeCallback fail) {
            events.push_back(kind + " login");
            payloads.push_back(payload);
            loginFail = std::move(fail);
        };
    }

    static void Answer(const std::string& method, const std::string& text) {
        EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", method, text)) << method;
    }
    // What the settings store holds after the bridge's last save.
    static game::PlayerData Saved() {
        auto saved = game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
        EXPECT_TRUE(saved);
        // An empty record after a failed parse lets the test run on and report, instead of
        // dereferencing nothing.
        return saved ? *saved : game::PlayerData{};
    }
    static game::PlayerData& Player() { return game::PlayerDataManager::playerData(); }

    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    game::PlatfromMgr* bridge = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> payloads;
    game::BridgeCallback loginFail;
    int32_t now = 1767225600;
    int group = 1;
};

}  // namespace bridge_test

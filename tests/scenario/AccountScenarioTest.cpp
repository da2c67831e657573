#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/PlayerDataManager.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "game/Game.h"
#include "game/GameMgr.h"
#include "hud/account/DataPanel.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

namespace fs = std::filesystem;

// One Google account signed in from two phones: the desktop host answers the sign-in as the
// account in its setting.
constexpr const char* kStoryOff = R"({"SettingData": {"Plot": false}, "OperateData": {"firstCanvas": false}})";

class AccountScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const fs::path file = dir_ / "google.txt";
        std::ofstream(file) << "google-ann";
        puts_.emplace_back("host_google_id", file.string());
    }

    void BootToGame() {
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        ASSERT_TRUE(RunUntil(&testing_support::StoryOver, 30));
    }

    // The game as on another phone: a new player who skipped the opening story (it would play
    // over the panels), the same server and account.
    void BootOnAFreshDataFolder() {
        host_->Shutdown();
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
        fs::remove_all(dir_ / "data");
        std::erase_if(puts_, [](const auto& put) { return put.first == game::PlayerDataManager::savekey; });
        PutSave(kStoryOff);
        BootToGame();
    }

    void SignInWithGoogle() {
        Run("open LoginPanel true\nwait 1\ntap GameCanvas/panelParent/LoginPanel/bg/GoogleBtn\nwait 3");
    }

    static game::PlayerData& Player() { return game::PlayerDataManager::playerData(); }
    static game::CanvasMgr& Mgr() { return *game::GameMgr::getInstance()->canvasMgr; }
};

TEST_F(AccountScenarioTest, TheFirstSignInPaysOnceAndAnotherPhoneMayTakeTheStoredProgress) {
    PutSave(R"({"Gold": 4321, "Diamond": 50, "MissionData": {"MissionId": 6005},
               "SettingData": {"Plot": false}, "OperateData": {"firstCanvas": false}})");
    BootToGame();
    SignInWithGoogle();
    EXPECT_EQ(Player().Diamond, 70);
    // The guest's name went to the server with the sign-in and came back: one prefix.
    EXPECT_TRUE(Player().SettingData->Name.starts_with("Player_")) << Player().SettingData->Name;
    EXPECT_FALSE(Player().SettingData->Name.starts_with("Player_Player_")) << Player().SettingData->Name;
    EXPECT_TRUE(Player().UserLoginSave->hasSignIn);
    ASSERT_TRUE(RunUntil([this] { return !RequestsTo("/tkv1/UserGameProgress/add").empty(); }, 5));
    RunFor(1);

    BootOnAFreshDataFolder();
    ASSERT_NE(Player().Gold, 4321);
    const int diamonds = Player().Diamond;
    SignInWithGoogle();
    EXPECT_EQ(Player().Diamond, diamonds);
    auto* data = dynamic_cast<game::DataPanel*>(Mgr().GetPanel("DataPanel"));
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(Mgr().IsPanelActive("DataPanel"));
    EXPECT_EQ(data->NetworkGoldText->text(), "4321");

    // Straight to the panel: the order pop-up of a new player may sit in the way of a tap.
    data->OnClickedNetworkPanel();
    RunFor(1);
    ASSERT_TRUE(data->CoverPanel->activeSelf());
    data->OnClickedCoverBtn();
    // Stored before the loading scene signs in again.
    EXPECT_EQ(engine::Scenes::activeIndex(), 0);
    const auto stored = game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey, ""));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Gold, 4321);
    EXPECT_GT(stored->MissionData->MissionId, 6001);

    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    EXPECT_EQ(Player().Gold, 4321);
    EXPECT_TRUE(Player().UserLoginSave->hasSignIn);  // the account's own login, not the copy's
    EXPECT_EQ(RequestsTo("/tkv1/user/isFirstLogin").size(), 2u);
}

}  // namespace

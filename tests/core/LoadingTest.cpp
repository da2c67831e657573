/*
 * Plays the loading scene against prepared server answers and checks where it ends: in scene 1, in
 * one of two dialogs, or still waiting. SetUp gives each path a good answer, so a test replaces
 * only the answer it is about, before the scene sends its requests. The controller goes away with
 * its scene, so it has to be looked up again after a reload or a change of scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Game.h"
#include "game/Loading.h"
#include "game/LoadingFailPanel.h"
#include "game/LoadingHost.h"
#include "game/LoadingNetworkErrorPanel.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Canvas.h"
#include "engine/Http.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiComponents.h"
#include "engine/World.h"
#include "net/NetworkMgr.h"
#include "support/EngineTest.h"
#include "support/FakeGameServer.h"

using game::Loading;
using game::PlayerDataManager;
using testing_support::FakeGameServer;

namespace {

class LoadingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        PlayerDataManager::Reset();
        engine::RegisterUiComponents();
        engine::Canvas::SetScreenSize({1080, 1920});
        // The host is shared, so it is replaced before the scene is built and can use it.
        game::LoadingHost::Get() = game::LoadingHost::Fakes();
        game::NetworkMgr::SetSettings(server_.Url(), "KEY41");
        PlayerDataManager::playerData().UserLoginSave->userid = "42";
        // Answers are kept by path, and a later call for the same path takes the place of this
        // one.
        server_.Answer("/tkv2/Activity/index", R"({"data":{"list":[]}})");
        server_.Answer("/tkv1/index/getCurrentTime", R"({"data":{"current_time":1767225600}})");
        server_.Answer("/tkv1/index/version", R"({"error":"0","data":{}})");
        server_.Answer("/tkv1/index/otherConfig",
                       R"({"error":"0","data":{"update_story_task_id":7000,"find_activity_id":1,"next_update_time":1712311200,"is_ios_check_new":0,"daily_gift_pack":"6"}})");
        server_.Answer("/tkv1/user/index", R"({"error":"0","data":{}})");
    }
    // Builds scene 0 and runs its first frame, in which the controller starts.
    void Boot() {
        game::StartScenes();
        RunFrames(1);
    }
    void TearDown() override {
        // Open requests are cancelled first, so that none can finish after the record and the
        // preferences are gone.
        engine::Http::CancelAll();
        PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }
    // Skips a controller already marked destroyed, so that after a reload the new one is found.
    // The result is null once the loading scene has gone.
    static Loading* Controller() {
        for (const auto& root : engine::World::Get().roots())
            if (engine::Node* scene = root->Find("LoadingScene"))
                if (auto* loading = scene->GetComponent<Loading>(); loading && !loading->destroyed()) return loading;
        return nullptr;
    }
    // Accepts null, and counts a dialog as open only if its parents are active too.
    static bool Active(engine::Component* c) { return c && c->node()->activeInHierarchy(); }

    FakeGameServer server_;
};

TEST_F(LoadingTest, AllFiveAnswersHandOverAtHundredPercent) {
    game::StartScenes();
    std::string shown;
    ASSERT_TRUE(RunUntil([&] {
        // Copied at every poll, because the label is gone once scene 1 is active. The last copy is
        // the last percentage seen.
        if (Loading* l = Controller()) shown = l->DescText->text();
        return engine::Scenes::activeIndex() == 1;
    }));
    EXPECT_EQ(shown, "100%");
    EXPECT_EQ(Controller(), nullptr);
    EXPECT_EQ(PlayerDataManager::playerData().UserLoginSave->version, "1.0.0");
}

TEST_F(LoadingTest, VerificationRefusedWith40000OpensTheFailureDialogOnly) {
    server_.Answer("/tkv1/user/index", R"({"error":40000})");
    Boot();
    Loading* loading = Controller();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Active(loading->FailPanel); }));
    EXPECT_EQ(loading->FailPanel->TitleText->text(), "Login Failed");
    EXPECT_EQ(loading->FailPanel->RedBtnText->text(), "Quit");
    // Runs past the watchdog, which fires at about 60 seconds, to show that it does not open the
    // error dialog on top of this one.
    RunFor(70);
    EXPECT_EQ(engine::Scenes::activeIndex(), 0);
    EXPECT_FALSE(Active(loading->Panel));
}

TEST_F(LoadingTest, FailedActivityListOpensTheErrorDialogWhoseRetryReloads) {
    server_.Answer("/tkv2/Activity/index", "", 500);
    Boot();
    Loading* first = Controller();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Active(first->Panel); }));
    EXPECT_EQ(first->Panel->GreenBtnText->text(), "Retry");
    server_.Answer("/tkv2/Activity/index", R"({"data":{"list":[]}})");  // the server is back
    Tap("LoadingScene/Panel/bg/AgainBtn");
    RunFrames(2);
    Loading* second = Controller();
    ASSERT_NE(second, nullptr);
    // After the reload the first pointer is only compared, never followed.
    EXPECT_NE(second, first);
    EXPECT_FALSE(Active(second->Panel));
    EXPECT_TRUE(RunUntil([&] { return engine::Scenes::activeIndex() == 1; }));
    // One request failed and one followed the reload; a controller that also retried by itself
    // would make more.
    EXPECT_EQ(server_.Count("/tkv2/Activity/index"), 2);
}

TEST_F(LoadingTest, OtherVerificationErrorWaitsForTheWatchdog) {
    // The body reports no error, so it is the HTTP status 500 alone that makes this answer a
    // failure.
    server_.Answer("/tkv1/user/index", R"({"error":"0"})", 500);
    Boot();
    Loading* loading = Controller();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(RunUntil([&] { return loading->NetWorkProgress > 0.83f; }));
    RunFrames(5);
    EXPECT_LT(loading->NetWorkProgress, 1.0f);
    // Runs up to 59.5 on the engine clock, however long the progress took: after 2 seconds it runs
    // 57.5 more. The dialog must then open within the next second.
    RunFor(59.5 - engine::Time::timeAsDouble());
    EXPECT_FALSE(Active(loading->Panel));
    RunFor(1);
    EXPECT_TRUE(Active(loading->Panel));
    EXPECT_EQ(engine::Scenes::activeIndex(), 0);
}

TEST_F(LoadingTest, FailedVersionInfoStillReachesTheGameScene) {
    // Unlike the activity list, the version answer may fail without stopping the start.
    server_.Answer("/tkv1/index/version", "", 500);
    game::StartScenes();
    EXPECT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }));
}

TEST_F(LoadingTest, InterruptedDownloadsAreResetBeforeAnyRequest) {
    auto& list = PlayerDataManager::playerData().DownloadAssetBundleList;
    list = {{game::AssetBundleType::Role, game::DownloadStatus::Ing},
            {game::AssetBundleType::Atlas, game::DownloadStatus::Success},
            {game::AssetBundleType::Build, game::DownloadStatus::Ing}};
    game::StartScenes();
    RunFrames(1);
    // The controller has started but nothing has been sent, so the states below were reset ahead
    // of the requests.
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_EQ(list[0].Status, game::DownloadStatus::None);
    EXPECT_EQ(list[1].Status, game::DownloadStatus::Success);
    EXPECT_EQ(list[2].Status, game::DownloadStatus::Ing);  // shipped, never downloaded
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/UiProbe.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "net/NetworkMgr.h"
#include "support/GameTest.h"

namespace {

class StartupTest : public testing_support::GameTest {
protected:
    static std::vector<std::string> HeaderNames(const devserver::RecordedRequest& r,
                                                const std::vector<std::string>& of) {
        std::vector<std::string> names;
        for (auto& [name, value] : r.headers)
            if (std::find(of.begin(), of.end(), name) != of.end()) names.push_back(name);
        return names;
    }
};

TEST_F(StartupTest, ANewPlayerLogsInAsAGuestAndReachesTheGameScene) {
    Boot();
    std::string lastProgress;
    const bool reached = RunUntil(
        [&] {
            if (engine::Node* d = app::ScriptRunner::Resolve("LoadingScene/DescText")) lastProgress = app::UiProbe::TextOf(*d);
            return engine::Scenes::activeIndex() == 1;
        },
        30);
    ASSERT_TRUE(reached);
    EXPECT_EQ(lastProgress, "100%");
    // The server's notice names this very version, so the notice closed itself.
    engine::Node* notice = app::ScriptRunner::Resolve("GameCanvas/panelParent/UpdatePanel");
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->activeSelf());

    EXPECT_NE(ReadDataFile("analytics.log").find("2000"), std::string::npos);
    ASSERT_EQ(RequestsTo("/tkv1/token/visitor").size(), 1u);

    const std::vector<std::string> setA = {"appkey", "accesstoken", "drivers", "uuid", "version"};
    const auto activity = RequestsTo("/tkv2/Activity/index");
    ASSERT_EQ(activity.size(), 1u);
    EXPECT_EQ(HeaderNames(activity[0], setA), setA);
    EXPECT_NE(activity[0].body.find("\"isContailNewActivity\":1"), std::string::npos);
    for (const char* path : {"/tkv1/index/getCurrentTime", "/tkv1/index/version", "/tkv1/index/otherConfig",
                             "/tkv1/user/index"})
        EXPECT_EQ(RequestsTo(path).size(), 1u) << path;

    const auto& login = *game::PlayerDataManager::playerData().UserLoginSave;
    EXPECT_FALSE(login.userid.empty());
    EXPECT_FALSE(login.version.empty());  // set in memory at the hand-over

    // Reward panels and flights find a piece's picture through the game's own table.
    engine::Node* icon = engine::Node::Create("icon");
    auto* image = icon->AddComponent<engine::Image>();
    game::UtilTools::getInstance().SetSprite(image, {game::CommodityType::Piece, 101, 1});
    EXPECT_EQ(image->sprite(), "icon/item_101");
    engine::Node::DestroyImmediate(icon);
}

TEST_F(StartupTest, AVerificationRefusalKeepsTheGameSceneShut) {
    server_.SetFault("/tkv1/user/index", {devserver::Fault::Mode::Code, 40000});
    Boot();
    RunFor(5);
    EXPECT_EQ(engine::Scenes::activeIndex(), 0);
    engine::Node* fail = app::ScriptRunner::Resolve("LoadingScene/FailPanel");
    ASSERT_TRUE(fail);
    EXPECT_TRUE(fail->activeInHierarchy());
}

TEST_F(StartupTest, ACloudSaveRoundTripsThroughTheServer) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    // The bundle downloads change the record while they run.
    ASSERT_TRUE(RunUntil([] { return game::GameMgr::getInstance()->IsAssetBundleComplete; }, 30));
    auto& player = game::PlayerDataManager::playerData();
    player.Gold = 777;
    player.MissionData->MissionId = 6005;  // uploads start after the first mission
    int uploaded = 0, failed = 0;
    // The town goes on adding build records while it loads, so compare with what was sent.
    const std::string sent = player.ToString();
    game::NetworkMgr::getInstance()->GetAddUserGameProgress([&] { ++uploaded; }, [&] { ++failed; });
    ASSERT_TRUE(RunUntil([&] { return uploaded + failed > 0; }, 10));
    ASSERT_EQ(uploaded, 1);

    std::shared_ptr<game::PlayerData> restored;
    game::NetworkMgr::getInstance()->GetUserGameProgress([&](std::shared_ptr<game::PlayerData> p) { restored = p ? p : std::make_shared<game::PlayerData>(); },
                                                         [&] { ++failed; });
    ASSERT_TRUE(RunUntil([&] { return restored || failed > 0; }, 10));
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->Gold, 777);
    EXPECT_EQ(restored->ToString(), sent);
}

}  // namespace

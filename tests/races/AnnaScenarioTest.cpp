#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/data/AnnaData.h"
#include "core/data/PlayerData.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

// The shipped ladder's first four rows: 50 gold at 20 points, 20 energy at 50, 10 diamonds and
// 60 gold at 90, the schedule's own item at 140.
constexpr int kFourthRow = 140;

game::PlayerData Climber() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 5;
    player.Gold = 500;
    player.Diamond = 50;
    player.MissionData->MissionId = 6001;
    game::AnnaData& anna = *player.AnnaData;
    anna.Code = "1010_1";
    anna.IsStart = false;
    anna.IsGuide = false;
    anna.Count = kFourthRow + 10;
    anna.GetList = {0};  // the first row was claimed while the ladder ran
    return player;
}

class AnnaScenarioTest : public testing_support::GameTest {};

TEST_F(AnnaScenarioTest, TheHudButtonOpensTheLadderWhoseReachedRowIsClaimedOnce) {
    game::PlayerData player = Climber();
    player.AnnaData->Count = 25;  // the first row reached
    player.AnnaData->GetList.clear();
    ASSERT_TRUE(StartInTown(player));
    const std::string button = EventButtonPath(Id(game::Activity::Anna));
    ASSERT_FALSE(button.empty()) << "the ladder runs, so its button shows";
    Run("tap " + button + "\nwait 1.5");
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_TRUE(mgr->IsPanelActive("AnnaPanel"));
    Run("tap GameCanvas/panelParent/AnnaPanel/bg/View/Content/Item/btn\nwait 1");
    EXPECT_TRUE(mgr->IsPanelActive("GetPiecePanel")) << "the row's reward shows";
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.AnnaData->GetList, (std::vector<int>{0}));
    EXPECT_EQ(saved.Gold, 500 + 50);
}

// After the end the ladder shows once; its close pays the reached rows not yet claimed, each
// recorded, and later closes pay nothing.
TEST_F(AnnaScenarioTest, TheEndPanelsFirstClosePaysTheUnclaimedRowsOnceAndLaterClosesNothing) {
    KeepActivities({Id(game::Activity::Anna)});
    ServeActivity(Id(game::Activity::Anna), [](nlohmann::json& entry) {
        entry["start_time"] = "now-86400";
        entry["end_time"] = "now-60";
        entry["activity_param"] = "3,1010_1,101_1";
    });
    ASSERT_TRUE(StartInTown(Climber()));
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_TRUE(ShowedAtStart("AnnaPanel") || RunUntil([mgr] { return mgr->IsPanelActive("AnnaPanel"); }, 10))
        << "the end shows the ladder";
    if (mgr->IsPanelActive("AnnaPanel")) Run("close AnnaPanel");
    Run("wait 1");
    const game::PlayerData paid = Saved();
    EXPECT_EQ(paid.AnnaData->GetList, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(paid.AnnaData->IsEnd);
    EXPECT_EQ(paid.Gold, 500 + 60);
    EXPECT_EQ(paid.Diamond, 50 + 10);
    EXPECT_EQ(std::count(paid.ChestData.begin(), paid.ChestData.end(), 101), 1) << "the Network row pays the schedule's item";

    Run("open AnnaPanel\nwait 1\nclose AnnaPanel\nwait 1");
    const game::PlayerData again = Saved();
    EXPECT_EQ(again.Gold, 500 + 60);
    EXPECT_EQ(again.Diamond, 50 + 10);
    EXPECT_EQ(std::count(again.ChestData.begin(), again.ChestData.end(), 101), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/data/PlayerData.h"
#include "core/data/SeabedData.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

// The shipped dive's first stage: a small reward of 30 gold at 15 points, then the first
// milestone's 10 diamonds at 40.
constexpr int kFirstMilestone = 40;
constexpr int kSmallGold = 30;
constexpr int kMilestoneDiamonds = 10;

game::PlayerData Diver() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 5;
    player.Gold = 500;
    player.Diamond = 50;
    player.MissionData->MissionId = 6001;
    game::SeabedData& dive = *player.SeabedData;
    dive.Code = "1006_1";
    dive.IsStart = false;
    dive.IsGuide = false;
    dive.Count = kFirstMilestone + 5;  // past two thresholds, short of the next
    return player;
}

class SeabedScenarioTest : public testing_support::GameTest {};

TEST_F(SeabedScenarioTest, TheHudButtonOpensTheMapAndTheDiverCollectsBothDueNodes) {
    ASSERT_TRUE(StartInTown(Diver()));
    const std::string button = EventButtonPath(Id(game::Activity::Seabed));
    ASSERT_FALSE(button.empty()) << "the dive runs, so its button shows";
    Run("tap " + button + "\nwait 6");
    EXPECT_TRUE(game::CanvasMgr::getInstance()->IsPanelActive("SeabedPanel"));
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.SeabedData->Last, kFirstMilestone);
    EXPECT_EQ(saved.SeabedData->GetList, (std::vector<int>{0}));
    EXPECT_EQ(saved.Gold, 500 + kSmallGold);
    EXPECT_EQ(saved.Diamond, 50 + kMilestoneDiamonds);

    Run("close *\ntap " + button + "\nwait 3");
    const game::PlayerData again = Saved();
    EXPECT_EQ(again.Gold, 500 + kSmallGold) << "reopening pays nothing";
    EXPECT_EQ(again.Diamond, 50 + kMilestoneDiamonds);
}

// The end comes while the map is open: the end pop-up shows the notice over it, and the end
// settles there, so no end pop-up is left for the next start.
TEST_F(SeabedScenarioTest, AnEndWhileTheMapIsOpenSettlesWithTheNotice) {
    KeepActivities({Id(game::Activity::Seabed)});
    ServeActivity(Id(game::Activity::Seabed), [](nlohmann::json& entry) { entry["end_time"] = "now+120"; });
    ASSERT_TRUE(StartInTown(Diver()));
    const std::string button = EventButtonPath(Id(game::Activity::Seabed));
    ASSERT_FALSE(button.empty());
    Run("tap " + button + "\nwait 6");
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_TRUE(mgr->IsPanelActive("SeabedPanel"));
    EXPECT_TRUE(Saved().SeabedData->IsEnd) << "the walk before the end leaves the end to come";
    Run("clock +180\nwait 3");
    if (!mgr->IsPanelActive("SeabedNoticePanel")) Run("close SeabedPanel\nwait 2");
    EXPECT_TRUE(mgr->IsPanelActive("SeabedNoticePanel")) << "the end tells its result";
    Run("close *\nwait 1");
    const game::PlayerData saved = Saved();
    EXPECT_FALSE(saved.SeabedData->IsEnd);
    EXPECT_EQ(saved.SeabedData->GetList, (std::vector<int>{0})) << "nothing paid twice";
    EXPECT_EQ(saved.Diamond, 50 + kMilestoneDiamonds);
}

}  // namespace

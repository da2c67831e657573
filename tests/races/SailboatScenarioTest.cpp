/*
 * Boots the game on a save whose sailboat race has already met its target, taps the event's button
 * in town and checks what follows. Player builds that save, and the activity is served as running
 * before the game starts. The outcome is then read from two sides: the open panels show what the
 * player sees, and the saved record shows what was paid and how the next race was set up.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "core/data/SailboatData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/SkeletonAnimation.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace {

constexpr int kFirstTarget = 100;  // the first race's target in the shipped configuration
constexpr int kFirstGold = 60;     // its first place's gold

// A player past the tutorials whose first race of this edition met its target 30 minutes in,
// an hour ago; the race panel has not been opened since.
game::PlayerData Player(int now) {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 2;
    player.Gold = 500;
    player.MissionData->MissionId = 6001;
    game::SailboatData& race = *player.SailboatData;
    race.Code = "1003_1";
    race.IsStart = false;
    race.IsGuide = false;
    race.Time = now - 3600;
    // The finish lies 1800 seconds after the start and 1800 before now, so it is already past when
    // the panel first opens.
    race.CompleteTime = race.Time + 30 * 60;
    race.RefreshTime = race.Time;
    race.Count = kFirstTarget;
    race.Last = kFirstTarget;
    for (int i = 0; i < 4; ++i) {
        game::SailboatItemInfo rival;
        rival.userid = 1000 + i;
        rival.ranking = i + 1;
        rival.number = i;
        race.Data.push_back(rival);
    }
    return player;
}

class SailboatScenarioTest : public testing_support::GameTest {};

TEST_F(SailboatScenarioTest, TheHudButtonOpensTheRaceWhoseFinishPaysFirstPlace) {
    // The activity begins two hours ago so that the race, started one hour ago, lies inside it. It
    // has to be served before StartInTown.
    ServeActivity(Id(game::Activity::Sailboat), [](nlohmann::json& entry) { entry["start_time"] = "now-7200"; });
    const int now = static_cast<int>(std::time(nullptr));
    ASSERT_TRUE(StartInTown(Player(now)));
    const std::string button = EventButtonPath(Id(game::Activity::Sailboat));
    ASSERT_FALSE(button.empty()) << "the race runs, so its button shows";
    Run("tap " + button + "\nwait 2.5");
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    EXPECT_TRUE(mgr->IsPanelActive("SailboatPanel"));
    EXPECT_TRUE(mgr->IsPanelActive("GetPiecePanel")) << "the first place's reward shows";
    const engine::Node* role = mgr->GetPanel("SailboatPanel")->node()->Find("bg/Role");
    ASSERT_NE(role, nullptr);
    const auto* jacob = role->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(jacob && jacob->data()) << "Jacob's figure presents the race";
    EXPECT_EQ(jacob->skinName(), "default1");
    EXPECT_EQ(role->GetComponent<engine::Image>()->sprite(), "town/role/Jacob_0");
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.SailboatData->Level, 2);
    EXPECT_EQ(saved.SailboatData->RankList, (std::vector<int>{0}));
    EXPECT_EQ(saved.SailboatData->DifferentCode, 3);
    EXPECT_EQ(saved.SailboatData->Count, 0);
    EXPECT_EQ(saved.SailboatData->Data.size(), 4u) << "the next race starts at once";
    // 500 from the save plus 60 gives 560; a reward paid twice would show here as 620.
    EXPECT_EQ(saved.Gold, 500 + kFirstGold);
}

}  // namespace

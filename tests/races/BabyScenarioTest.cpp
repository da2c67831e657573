#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/data/BabyData.h"
#include "core/data/PlayerData.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

// The shipped first baby's first section: steps of 2, 2 and 3 tokens, paying 50 gold.
constexpr int kThirdStep = 3;
constexpr int kSectionGold = 50;

game::PlayerData Carer() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 8;
    player.Gold = 500;
    player.MissionData->MissionId = 6001;
    game::BabyData& baby = *player.BabyData;
    baby.Code = "1037_1";
    baby.IsStart = false;
    baby.IsGuide = false;
    baby.PlayerHead = 3;
    baby.PlayerName = "Partner";
    baby.Count = 10;
    baby.Get = {0, 1};
    return player;
}

class BabyScenarioTest : public testing_support::GameTest {};

TEST_F(BabyScenarioTest, TheHudButtonOpensTheTrackWhoseNextStepPaysItsSection) {
    ASSERT_TRUE(StartInTown(Carer()));
    const std::string button = EventButtonPath(Id(game::Activity::Baby));
    ASSERT_FALSE(button.empty()) << "the track runs, so its button shows";
    Run("tap " + button + "\nwait 1.5");
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_TRUE(mgr->IsPanelActive("BabyPanel"));
    Run("tap GameCanvas/panelParent/BabyPanel/bg/View/Content/Item3\nwait 1");
    EXPECT_FALSE(mgr->IsPanelActive("GetPiecePanel")) << "a step past the next one is refused";
    Run("tap GameCanvas/panelParent/BabyPanel/bg/View/Content/Item2\nwait 1.5");
    EXPECT_TRUE(mgr->IsPanelActive("GetPiecePanel")) << "the finished section's reward shows";
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.BabyData->Get, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(saved.BabyData->Count, 10 - kThirdStep);
    EXPECT_EQ(saved.BabyData->Reward, (std::vector<int>{0}));
    EXPECT_EQ(saved.BabyData->Times.size(), 1u) << "the step drew a partner move";
    EXPECT_EQ(saved.Gold, 500 + kSectionGold);
}

}  // namespace

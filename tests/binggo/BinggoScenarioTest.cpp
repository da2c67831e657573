/*
 * Plays one round of the card through the booted game: energy spent at a board producer earns a
 * ball, and marking the ball's number uses it up. A save is built in memory, stored and booted
 * from; scripted taps then drive the board and the panel. Checks before the mark read the live
 * record, while the last ones read the save, so they also prove that the mark was written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/BinggoData.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoRules.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

using game::BinggoEvent;

constexpr const char* kParam = "1,1035_2,1,2,3,4";
constexpr const char* kPanel = "GameCanvas/panelParent/BinggoPanel";
constexpr const char* kCard = "GameCanvas/panelParent/BinggoPanel/bg/Content/";

// A player past the tutorials with an energy producer on the board, two points short of a ball
// in this edition of the card, which has not started for them yet.
game::PlayerData Player() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 1;
    player.Energy = 100;
    player.MissionData->MissionId = 6001;
    game::PieceData producer;
    producer.Index = 24;
    producer.ItemId = 1003;
    player.PieceDataList.push_back(producer);
    game::BinggoData& binggo = *player.BinggoData;
    binggo.Code = "1035_2";
    binggo.IsGuide = false;
    binggo.Remainder = 0;
    // Two short of a ball: the test's taps spend two energy, which must bring Remainder from 0 to
    // 1.
    binggo.Count = 28;
    return player;
}

// The shipped server schedule with edition 1035_2 of the card open from level 1.
class BinggoScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ServeActivityParam(Id(game::Activity::Binggo), kParam);
    }
    void Start(const game::PlayerData& save) {
        // The save has to be in place before the boot that loads it. The wait is for scene 1 to
        // become active.
        PutSave(save.ToString());
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        RunFor(1.5);
    }
    static game::BinggoData& Data() { return game::RecordOf(game::PlayerDataManager::playerData().BinggoData); }
};

TEST_F(BinggoScenarioTest, ProducerEnergyEarnsABallThatMarksItsNumberOnTheFirstCard) {
    Start(Player());
    EXPECT_FALSE(Data().IsStart);
    ASSERT_EQ(Data().Balls.size(), 9u) << "the start step deals the first card";
    EXPECT_GE(Data().BallType, 0) << "and draws its first number";
    CloseStartPopUps();

    Run("open CheckerboardPanel\nwait 1.5\ntap cell 24\nwait 0.5\ntap cell 24\nwait 0.5\ntap cell 24\nwait 0.5");
    ASSERT_EQ(Data().Remainder, 1) << "two energy make the ball";
    EXPECT_EQ(Data().BallCount, 2);

    game::CanvasMgr::getInstance()->ShowBinggoPanel();
    RunFor(1);
    // Read before the tap, because marking draws a new number into BallType.
    const int number = Data().BallType;
    const auto at = std::find(Data().Balls.begin(), Data().Balls.end(), number);
    ASSERT_NE(at, Data().Balls.end());
    // The position in Balls doubles as the cell's node name and as the value stored in Get: a
    // number found at index 4 means tapping cell4 and expecting {4}.
    const int cell = static_cast<int>(at - Data().Balls.begin());
    // Hiding the panel saves the mark.
    Run(std::string("tap ") + kCard + "cell" + std::to_string(cell) + "/Btn\nwait 2\ntap " + kPanel + "/bg/CloseBtn\nwait 1");
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.BinggoData->Get, std::vector<int>{cell});
    EXPECT_EQ(saved.BinggoData->Remainder, 0);
    EXPECT_EQ(saved.BinggoData->BallCount, 2);
    EXPECT_GE(saved.BinggoData->BallType, 0) << "the next number is drawn";
}

}  // namespace

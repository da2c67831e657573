/*
 * Plays whole levels on the real board and checks how they end: by a win, a loss with its revive,
 * a pause followed by a restart, or a forced success. Input goes through TapCell or straight to
 * the battle's own handlers, and RunUntil and RunFor then advance the game until the effect shows.
 * Outcomes are read from the board, the dragon and the saved player data. The remaining tests
 * cover the progress and shot sums, and bullets and turrets whose segment or slot record is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "core/PlayerDataManager.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/battle/LoongBattle.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/battle/MonsterBoby.h"
#include "support/LogCapture.h"

namespace loong_battle_test {

namespace {

using game::LoongBattle;

// Whole results print without a decimal, so 2 of 8 gives 25 and not 25.0, while 1 of 3 is cut to
// 33.3. A target of zero gives 0 instead of a division by zero.
TEST(LoongProgressTest, PrintsTenthsAsTheGameDoes) {
    struct Case {
        int collect, target;
        const char* text;
    };
    for (const Case c : {Case{2, 8, "25"}, Case{1, 3, "33.3"}, Case{3, 3, "100"}, Case{1, 8, "12.5"}, Case{0, 0, "0"}})
        EXPECT_EQ(LoongBattle::ProgressNumber(c.collect, c.target), c.text) << c.collect << "/" << c.target;
}

// Shots of one colour are merged into its first entry: 3 and 4 of colour 2 become 7, and colour 5
// keeps its place behind it.
TEST(LoongReviveTest, SumsShotsPerColourInTheOrderTheyCome) {
    EXPECT_EQ(LoongBattle::SumShots({{2, 3}, {2, 4}, {5, 6}}), (std::vector<std::pair<int, int>>{{2, 7}, {5, 6}}));
    EXPECT_TRUE(LoongBattle::SumShots({}).empty());
}

TEST_F(BattleFixture, TappingEveryPieceOfLevelOneWinsThroughTheTutorial) {
    const int life = Data().Life;
    ASSERT_NE(Open(1), nullptr);
    EXPECT_EQ(Board()->TargetCount, 16);
    EXPECT_EQ(Board()->ProgressText->text(), "Progress: 0%");
    EXPECT_EQ(GuideShown(), 236);
    // Each pair is a cell to tap and the guide step that must open after it; -1 marks the last
    // tap, after which no further step is awaited.
    const std::vector<std::pair<int, int>> steps{{185, 237}, {109, 238}, {191, 239}, {229, -1}};
    for (const auto& [cell, next] : steps) {
        ASSERT_TRUE(TapCell(cell)) << cell;
        EXPECT_EQ(GuideShown(), -1) << "the tapped step closes";
        if (next > 0) {
            // The plain copy is there for the lambda, because before C++20 a structured binding
            // cannot be captured.
            const int want = next;
            ASSERT_TRUE(RunUntil([&] { return GuideShown() == want; }, 600)) << "after " << cell;
        }
    }
    ASSERT_TRUE(RunUntil([&] { return Data().Level == 2; }, 6000));
    EXPECT_EQ(Data().Life, life + 1);
    const auto& flags = *Player().OperateData;
    EXPECT_FALSE(flags.loong1 || flags.loong2 || flags.loong3 || flags.loong4);
    EXPECT_EQ(Board()->ProgressText->text(), "Progress: 100%");
    const std::string saved = Stored("save_player_data");
    EXPECT_NE(saved.find("\"LoongData\":{\"Level\":2,\"Life\":" + std::to_string(life + 1)), std::string::npos);
    RunFor(1.1);
    EXPECT_EQ(Board(), nullptr) << "the board closes a second after the win";
    // The panel object outlives its closing, so it is fetched through LoongEvent here, where the
    // fixture's Board() already gives null. Its parents must be empty, or leftovers would show up
    // in the next level.
    const game::LoongPanel& closed = *game::LoongEvent::Board(*mgr_);
    for (const engine::Node* parent : {closed.MonsterParent, closed.TurretPanent, closed.BulletParent, closed.EffectParent})
        EXPECT_EQ(parent->childCount(), 0) << parent->name();
}

TEST_F(BattleFixture, ALossOffersOneReviveAndEndsTheTutorial) {
    ASSERT_NE(Open(2), nullptr);
    EXPECT_EQ(GuideShown(), -1);
    // No piece is tapped, so the dragon walks to the end of its path and the loss pauses the
    // board.
    ASSERT_TRUE(RunUntil([&] { return Board()->IsPause; }, 60 * 120));
    EXPECT_TRUE(Board()->IsUseRevive);
    EXPECT_FALSE(Player().OperateData->loong1);
    const int left = static_cast<int>(Dragon()->BobyList.size());
    Battle().GameRevive();
    RunFor(1.0);
    EXPECT_TRUE(Dragon()->IsRetreating());
    ASSERT_TRUE(RunUntil([&] { return !Dragon()->IsRetreating(); }, 60 * 10));
    EXPECT_FALSE(Board()->IsPause);
    EXPECT_EQ(Board()->UnlockList, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(static_cast<int>(Dragon()->BobyList.size()), left) << "no turret stood, so nothing is removed";
    // The retreat ends at the same distance from the path's end as after a revive on a bare
    // dragon, 31 below its length.
    EXPECT_EQ(Dragon()->Index, Dragon()->PathLength() - 31);
    ASSERT_TRUE(RunUntil([&] { return Board()->IsPause; }, 60 * 120));
    // IsUseRevive stays set after the first loss, which is how the board knows at the second one
    // that the revive is spent.
    EXPECT_TRUE(Board()->IsUseRevive);
    Battle().GameFinish();
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(Data().Level, 2) << "a loss saves nothing";
}

TEST_F(BattleFixture, PauseHoldsTheDragonAndAgainStartsTheLevelOver) {
    ASSERT_NE(Open(2), nullptr);
    const int life = Data().Life;
    Battle().OnClickedPauseBtn();
    EXPECT_TRUE(Board()->IsPause);
    const int index = Dragon()->Index;
    RunFor(1.0);
    EXPECT_EQ(Dragon()->Index, index);
    // A handle is kept rather than a pointer, since the restart destroys this dragon and the test
    // must see that it is gone.
    const engine::Handle<game::Monster> old = Dragon()->handle<game::Monster>();
    Battle().GameAgain();
    RunFor(0.7);
    ASSERT_NE(Board(), nullptr);
    EXPECT_FALSE(Board()->IsPause);
    EXPECT_FALSE(old.get());
    ASSERT_NE(Dragon(), nullptr);
    EXPECT_EQ(Board()->CollectCount, 0);
    EXPECT_EQ(Data().Life, life) << "playing again takes no life";
}

TEST_F(BattleFixture, WinningTheLastLevelGoesBeyondIt) {
    ASSERT_NE(Open(90), nullptr);
    Battle().GameSuccess();
    EXPECT_EQ(Data().Level, 91);
}

TEST_F(BattleFixture, ABulletWhoseSegmentDiedInFlightOnlyExplodes) {
    ASSERT_NE(Open(2), nullptr);
    game::Monster* dragon = Dragon();
    game::MonsterBoby* victim = dragon->BobyList[0];
    const int before = Board()->CollectCount;
    Battle().CreateBullet({0, 0, 0}, {}, victim->Color, *victim);
    Battle().CreateBullet({0, 0, 0}, {}, victim->Color, *victim);
    RunFrames(2);  // the first bullet lands, the second is still flying
    dragon->BobyAttacked(victim->Index);
    const size_t left = dragon->BobyList.size();
    // Whatever is still in flight now arrives. The count stays one above its start and the list
    // keeps the size it had after the hit, so a late bullet removes no neighbour in the dead
    // segment's stead.
    RunFor(0.2);
    EXPECT_EQ(Board()->CollectCount, before + 1);
    EXPECT_EQ(dragon->BobyList.size(), left);
    EXPECT_GT(Board()->EffectParent->childCount(), 0);
}

TEST_F(BattleFixture, ALidWhoseSlotLostItsRecordMakesNoTurret) {
    ASSERT_NE(Open(2), nullptr);
    testing_support::LogCapture log;
    Battle().CreateTurret(1, 2, 3);
    EXPECT_EQ(Board()->TurretPanent->childCount(), 0);
    // The same call succeeds once slot 3 has a record, which shows that the missing record alone
    // held the turret back.
    Board()->InsertTurret(3, {0, 1, 2, 1});
    Battle().CreateTurret(1, 2, 3);
    ASSERT_EQ(Board()->TurretPanent->childCount(), 1);
    const engine::Vec3 at = Board()->TurretPanent->GetChild(0)->position();
    const engine::Vec3 slot = Board()->TurretPositionParent->GetChild(3)->position();
    EXPECT_NEAR(at.x, slot.x, 1e-3);
    EXPECT_NEAR(at.y, slot.y, 1e-3);
}

}  // namespace

}  // namespace loong_battle_test

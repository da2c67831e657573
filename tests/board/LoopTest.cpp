/*
 * Runs the board frame by frame and checks what it does without a tap: the idle hint, automatic
 * producers, and the saved list. Each fixture test lays its pieces with Lay, advances frames, then
 * reads the board or the player data. The hint interval is a static shared by the whole program,
 * so tests that shorten it put the old value back.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/PieceMap.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Tweens.h"

namespace board_test {
namespace {

using game::PieceState;

// The hint finger runs under one tween id from the moment it is asked for.
class LoopTest : public BoardFixture {
protected:
    static void StopFinger() { engine::Tweens::Kill(game::ConfigMgr::GuideCheckerboardFingerAnimationId); }
    static bool FingerStarted() { return engine::Tweens::PlayingCount(game::ConfigMgr::GuideCheckerboardFingerAnimationId) > 0; }
};

TEST(PieceMapTest, ANewEntryTakesTheSlotOfTheLastRemovedOne) {
    game::PieceMap map;
    // A dummy non-null address; the test itself never reads through it.
    auto* a = reinterpret_cast<game::Piece*>(0x10);
    map.Add(5, a);
    map.Add(9, a);
    map.Add(2, a);
    map.Remove(9);
    map.Add(40, a);
    // 9 held the second slot, so 40 goes there instead of to the end, and 5 and 2 keep their
    // places.
    EXPECT_EQ(map.Keys(), (std::vector<int>{5, 40, 2}));
    // 5 is already a key; 63 and -1 are out of range.
    EXPECT_FALSE(map.Add(5, a));
    EXPECT_FALSE(map.Add(63, a));
    EXPECT_FALSE(map.Add(-1, a));
}

TEST_F(LoopTest, TheIdleHintStartsOnceAfterTheIntervalOfIdleFrames) {
    const int saved = game::ConfigMgr::CheckerboardOperateInterval;
    game::ConfigMgr::CheckerboardOperateInterval = 150;
    Lay({{0, 1011}, {20, 1011}, {30, 1022}});
    StopFinger();  // the one the opening started
    RunFrames(149);
    EXPECT_TRUE(board_->AutoOperateList.empty());
    EXPECT_FALSE(FingerStarted());
    RunFrames(1);
    EXPECT_EQ(board_->AutoOperateList, (std::vector<int>{0, 20}));
    EXPECT_TRUE(FingerStarted());
    StopFinger();
    // Two more full intervals pass, and the finger stays stopped.
    RunFrames(300);
    EXPECT_FALSE(FingerStarted());
    game::ConfigMgr::CheckerboardOperateInterval = saved;
}

TEST_F(LoopTest, TheHintPrefersAPairWithALockedPiece) {
    const int saved = game::ConfigMgr::CheckerboardOperateInterval;
    game::ConfigMgr::CheckerboardOperateInterval = 2;
    // The free pair 0 and 1 would do, but 10 with the locked 11 wins, the locked cell listed
    // first.
    Lay({{0, 1011}, {1, 1011}, {10, 1021}, {11, 1021, PieceState::Disable}, {12, 1021, PieceState::Disable}});
    RunFrames(2);
    EXPECT_EQ(board_->AutoOperateList, (std::vector<int>{11, 10}));
    game::ConfigMgr::CheckerboardOperateInterval = saved;
}

TEST_F(LoopTest, AnAutomaticProducerFillsItsFreeNeighboursAndKeepsTheRest) {
    // Cell 0's neighbours are 1, 7 and 8; 7 is taken, so two of its four charges go out.
    Lay({{0, 1201, PieceState::Burial}, {7, 1011}});
    game::Piece* producer = At(0);
    producer->Data.Time = 5;  // a new producer's warm-up, long past
    producer->Data.Count = 4;
    RunFrames(1);
    EXPECT_NE(At(1), nullptr);
    EXPECT_NE(At(8), nullptr);
    EXPECT_EQ(producer->Data.Count, 2);
    EXPECT_EQ(producer->Data.Status, PieceState::Normal);
    RunFor(2);  // the outputs land
    // No frame runs between these removals and the checks, so the removals themselves trigger the
    // new outputs. They use the last two charges, after which the count is back at 4.
    board_->DeleteIndex(1, true);
    At(8)->Destroy();
    board_->DeleteIndex(8, true);
    EXPECT_NE(At(1), nullptr);
    EXPECT_NE(At(8), nullptr);
    EXPECT_EQ(producer->Data.Count, 4);  // spent: refilled and cooling down
    EXPECT_EQ(producer->Data.Status, PieceState::Burial);
    EXPECT_EQ(producer->Data.Time, now_ + 30 * 60);
}

TEST_F(LoopTest, TheSavedListKeepsTheMapOrder) {
    Lay({{12, 1011}, {3, 1021}, {40, 1031}});
    const auto& saved = game::PlayerDataManager::playerData().PieceDataList;
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].Index, 12);
    EXPECT_EQ(saved[1].Index, 3);
    EXPECT_EQ(saved[2].Index, 40);
}

}  // namespace
}  // namespace board_test

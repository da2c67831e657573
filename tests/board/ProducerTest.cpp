/*
 * Plays producers, chests and bubbles through taps and through the sell, undo and speed buttons of
 * the info bar. A test lays the board, sets charges and currency, acts, then reads the piece's
 * Data and the player's balance. Timers are end times on the clock now_, which the tests move by
 * hand. A timer that has run out takes effect only when a frame runs, so RunFrames follows each
 * move of the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/CheckerboardInfoBar.h"
#include "board/PieceTapAction.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace board_test {
namespace {

using game::PieceState;

game::PlayerData& Player() { return game::PlayerDataManager::playerData(); }

class ProducerTest : public BoardFixture {
protected:
    void SetUp() override {
        // The base goes first, so that its own setup cannot overwrite the flags cleared below.
        BoardFixture::SetUp();
        auto& flags = game::RecordOf(Player().OperateData);
        flags.firstBox = false;
        flags.firstClickUnlock = false;
        flags.firstClickSpeed = false;
    }
    game::CheckerboardInfoBar& Bar() { return *game::CheckerboardInfoBar::Of(*board_); }
    // Selects the cell before tapping it. The cell must hold a piece, because At gives null for an
    // empty one.
    void Tap(int cell) {
        board_->SetChooseIndex(cell);
        game::CheckerboardInfoBar::Of(*board_)->tapAction().Tap(*At(cell));
    }
};

TEST_F(ProducerTest, ATapSpendsOneEnergyAndPlacesTheOutputOnTheNearestFreeCell) {
    Lay({{24, 1003}, {23, 1011}});
    At(24)->Data.Count = 30;
    Player().Energy = 3;
    Tap(24);
    EXPECT_EQ(Player().Energy, 2);
    // Cell 23 is taken; 17, 25 and 31 are as near; the first in cell order wins.
    EXPECT_NE(At(17), nullptr);
    EXPECT_EQ(board_->Pieces.Count(), 3);
    EXPECT_EQ(At(24)->Data.Count, 29);

    // Without energy the tap is refused as a whole: no output and no charge lost.
    Player().Energy = 0;
    Tap(24);
    EXPECT_EQ(board_->Pieces.Count(), 3);
    EXPECT_EQ(At(24)->Data.Count, 29);
}

// Each event's module fills its own handler; filling it again (a second game scene) replaces it,
// so no event is fed twice, and the events are fed in the order they were installed.
TEST_F(ProducerTest, AToolTapFeedsEachEventOnceInTheOrderTheirModulesInstalled) {
    Lay({{24, 1003}});
    At(24)->Data.Count = 30;
    Player().Energy = 3;
    std::vector<std::string> fed;
    game::PieceTapHooks& hooks = Bar().tapAction().hooks;
    // Drops the handlers already filled in, so that only the ones below can write to fed.
    hooks = {};
    const auto feeds = [&fed](const char* event) {
        return [&fed, event](int cost, engine::Vec3) { fed.push_back(event + std::to_string(cost)); };
    };
    hooks.For(game::Id(game::Activity::Binggo)).toolTap = feeds("stale ");
    hooks.For(game::Id(game::Activity::Maze)).toolTap = feeds("maze ");
    // Replaces the stale handler but keeps the place Binggo took first, ahead of Maze. The 1 in
    // the results is the energy the tap cost.
    hooks.For(game::Id(game::Activity::Binggo)).toolTap = feeds("binggo ");
    Tap(24);
    EXPECT_EQ(fed, (std::vector<std::string>{"binggo 1", "maze 1"}));
}

TEST_F(ProducerTest, ASpentProducerCoolsDownForItsMinutesOfGameClock) {
    Lay({{0, 1003}});
    Player().Energy = 10;
    // The next tap uses the last charge. The count is refilled to 20 at the start of the
    // cool-down, not at its end.
    At(0)->Data.Count = 1;
    Tap(0);
    ASSERT_EQ(At(0)->Data.Status, PieceState::Burial);
    EXPECT_EQ(At(0)->Data.Time, now_ + 10 * 60);
    EXPECT_EQ(At(0)->Data.Count, 20);
    now_ += 10 * 60;  // the end second itself still counts as running
    RunFrames(2);
    EXPECT_EQ(At(0)->Data.Status, PieceState::Burial);
    // The timer ends once the clock is past its end: 600 seconds in it still runs, at 601 it is
    // over.
    ++now_;
    RunFrames(1);
    EXPECT_EQ(At(0)->Data.Status, PieceState::Normal);
    EXPECT_EQ(At(0)->Data.OutputTime, now_);
}

TEST_F(ProducerTest, ABubbleLeftAloneBecomesACoin) {
    Lay({{5, 1012, PieceState::Bubble}});
    // Takes seconds from now, so the bubble runs out once 61 have passed.
    At(5)->SetPieceDataTime(60);
    now_ += 61;
    RunFrames(1);
    EXPECT_EQ(ItemAt(5), 100);
    EXPECT_EQ(At(5)->Data.Status, PieceState::Normal);
}

TEST_F(ProducerTest, AChestOpensOnADoubleTapWithinOneSecondAndThenOverItsTime) {
    Lay({{3, 1301, PieceState::Unlock}, {4, 1301, PieceState::Unlock}});
    At(3)->Data.Count = 3;
    Tap(3);
    EXPECT_EQ(At(3)->Data.Status, PieceState::Unlock);
    // Both taps must fall in the same second of the clock. This one comes a second late, but it
    // counts as the first tap of the next pair, so the tap after it opens the chest.
    now_ += 1;
    Tap(3);
    EXPECT_EQ(At(3)->Data.Status, PieceState::Unlock) << "taps in different seconds";
    Tap(3);
    ASSERT_EQ(At(3)->Data.Status, PieceState::Burial);
    EXPECT_EQ(At(3)->Data.Time, now_ + 5 * 60);
    Tap(4);
    Tap(4);
    EXPECT_EQ(At(4)->Data.Status, PieceState::Unlock) << "only one chest opens at a time";
    now_ += 5 * 60 + 1;
    RunFrames(1);
    EXPECT_EQ(At(3)->Data.Status, PieceState::Normal);
    Tap(3);
    // The two chests and the one output of the opened chest.
    EXPECT_EQ(board_->Pieces.Count(), 3);
}

TEST_F(ProducerTest, UndoTakesBackTheSaleOnceAndIsRefusedWhenTheCoinsAreGone) {
    Lay({{10, 1012}, {11, 1013}});
    Player().Gold = 0;
    board_->SetChooseIndex(10);
    Bar().OnClickedSellBtn();
    EXPECT_EQ(Player().Gold, 4);
    EXPECT_EQ(At(10), nullptr);
    Bar().onClickedRevokeBtn();
    EXPECT_EQ(ItemAt(10), 1012);
    EXPECT_EQ(Player().Gold, 0);
    // A sale can be undone once; a second press changes nothing.
    Bar().onClickedRevokeBtn();
    EXPECT_EQ(Player().Gold, 0);
    EXPECT_EQ(board_->Pieces.Count(), 2);

    board_->SetChooseIndex(11);
    Bar().OnClickedSellBtn();
    EXPECT_EQ(Player().Gold, 9);
    // The sale paid 9 and only 3 are left, so the undo is refused and neither the coins nor the
    // board change.
    Player().Gold = 3;  // spent meanwhile
    Bar().onClickedRevokeBtn();
    EXPECT_EQ(At(11), nullptr);
    EXPECT_EQ(Player().Gold, 3);
}

TEST_F(ProducerTest, UndoOnAFullBoardSendsTheItemToTheChestAndStillTakesTheCoins) {
    std::vector<Cell> cells;
    for (int i = 0; i < game::CheckerboardPanel::kCells; ++i) cells.push_back({i, 1011});
    cells[0].itemId = 1012;
    Lay(cells);
    Player().Gold = 0;
    Player().ChestData.clear();
    board_->SetChooseIndex(0);
    Bar().OnClickedSellBtn();
    // Puts a copy of the neighbour into the cell just sold, so the undo finds no free cell.
    board_->CreatePiece(At(1)->Data, 0, false, false, 0);
    Bar().onClickedRevokeBtn();
    EXPECT_EQ(Player().Gold, 0);
    EXPECT_EQ(Player().ChestData, (std::vector<int>{1012}));
}

TEST_F(ProducerTest, TheSpeedButtonEndsATimerForItsDiamondsAndIsRefusedWithout) {
    Lay({{0, 1003, PieceState::Burial}});
    // Ending these 600 seconds costs 10 diamonds: 9 are too few, and 25 leave 15.
    At(0)->SetPieceDataTime(600);
    board_->SetChooseIndex(0);
    Player().Diamond = 9;
    Bar().OnClickedSpeedBtn();
    EXPECT_EQ(At(0)->Data.Status, PieceState::Burial);
    EXPECT_EQ(Player().Diamond, 9);
    Player().Diamond = 25;
    Bar().OnClickedSpeedBtn();
    EXPECT_EQ(At(0)->Data.Status, PieceState::Normal);
    EXPECT_EQ(Player().Diamond, 15);
}

TEST_F(ProducerTest, ABubbleCostsItsRowsShopGemsAndIsBoughtForExactlyThat) {
    for (const int item : {1011, 1015, 1042, 1130}) {
        SCOPED_TRACE(item);
        Lay({{5, item, PieceState::Bubble}});
        At(5)->SetPieceDataTime(60);
        const int price = board_->Row(item)->ShopGems;
        ASSERT_GE(price, 1) << "a bubble is never free";
        board_->SetChooseIndex(5);
        Bar().BtnInit(5);
        ASSERT_TRUE(Bar().SpeedBtn->activeSelf());
        EXPECT_EQ(Bar().SpeedBtnCountText->text(), std::to_string(price));
        // The surplus of 7 shows that exactly the price is taken.
        Player().Diamond = price + 7;
        Bar().OnClickedSpeedBtn();
        EXPECT_EQ(At(5)->Data.Status, PieceState::Normal);
        EXPECT_EQ(ItemAt(5), item) << "the copy is kept, not turned into a coin";
        EXPECT_EQ(Player().Diamond, 7);
        // The next pass lays another board, so this one is destroyed at once along with its
        // parent. Nothing later in the pass may use board_.
        engine::Node::DestroyImmediate(board_->node()->parent());
    }
}

TEST_F(ProducerTest, ACoolDownSavedBeforeAQuitIsOverWhenTheClockHasMovedOn) {
    Lay({{0, 1003, PieceState::Burial}});
    At(0)->SetPieceDataTime(600);
    board_->ApplicationPause();
    // A copy, because Lay({}) below builds an empty board before the list is put back for
    // CreateAllPiece to read.
    const auto saved = Player().PieceDataList;
    board_->node()->SetActive(false);
    now_ += 3600;
    Lay({});
    Player().PieceDataList = saved;
    board_->CreateAllPiece();
    RunFrames(1);
    EXPECT_EQ(At(0)->Data.Status, PieceState::Normal);
}

}  // namespace
}  // namespace board_test

/*
 * Checks the board's dealings with events: swapping or removing event items, extra drops on a
 * merge, the piggy bank, the widgets' ticks and the magic tip. Each test lays a board, sets player
 * data or hooks, calls one board method and compares the pieces, records or recorded hook calls.
 * Player data and the UtilTools instance are reached globally, whereas the tables and board belong
 * to the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "core/ActivityInfo.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"

namespace board_test {
namespace {

game::PlayerData& Player() { return game::PlayerDataManager::playerData(); }

game::PieceData Item(int itemId) {
    game::PieceData data;
    data.ItemId = itemId;
    return data;
}

using EventHooksTest = BoardFixture;

TEST_F(EventHooksTest, AnEventsEndTurnsItsChainIntoItem100OnTheBoardAndInTheBackpack) {
    struct Case {
        int item;
        bool christmas;
    };
    for (const Case c : {Case{135, false}, Case{148, true}}) {
        SCOPED_TRACE(c.item);
        Lay({{3, c.item}, {4, 1000}});
        auto& backpack = game::RecordOf(Player().KnapsackData).List;
        // One event item and one plain item on both the board and in the backpack: the first must
        // become 100 in place, the second must stay as it is.
        backpack = {Item(c.item), Item(1000)};
        if (c.christmas) board_->CompleteChristmasTreeDestoryPiece();
        else board_->CompleteFeierDestoryPiece();
        EXPECT_EQ(ItemAt(3), 100);
        EXPECT_EQ(ItemAt(4), 1000);
        EXPECT_EQ(At(3)->Data.Index, 3);
        ASSERT_EQ(backpack.size(), 2u);
        EXPECT_EQ(backpack[0].ItemId, 100);
        EXPECT_EQ(backpack[1].ItemId, 1000);
        bool stored = false;
        for (const auto& saved : Player().PieceDataList) stored |= saved.Index == 3 && saved.ItemId == 100;
        EXPECT_TRUE(stored) << "the board's records follow the change";
    }
}

// A merge may drop the tree's coin (item 148, by the made item's ItemRandom) only from level 3,
// while the event allows it and a cell is left once the merge's other drops have landed.
TEST_F(EventHooksTest, AMergeDropsATreeCoinFromLevelThreeWithRoomWhileTheEventAllows) {
    struct Case {
        int level;
        bool allowed;
        bool coinFirst;  // the merge's own coin drop (item 100) takes the cell it freed
        bool dropped;
    };
    // Two 1011 make a 1012, so its row governs the drops. A chance of 1 makes the tree's coin
    // certain whenever the other conditions hold, which leaves nothing to luck. The tables are
    // this fixture's own, so the edit ends with the test.
    for (auto& row : tables_.MergeItemInfoExcelData.items)
        if (row.Id == 1012) row.ItemRandom = 1;
    for (const Case c : {Case{2, true, false, false}, Case{3, true, false, true}, Case{3, false, false, false},
                         Case{3, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.level << c.allowed << c.coinFirst);
        for (auto& row : tables_.MergeItemInfoExcelData.items)
            if (row.Id == 1012) row.CoinRandom = c.coinFirst ? 1.0f : 0.0f;
        std::vector<Cell> cells = {{0, 1011}, {8, 1011}};
        // With coinFirst the other 61 cells are filled, so all 63 are taken. The merge frees only
        // cell 0, item 100 lands there, and no cell is left for item 148.
        for (int cell = 1; cell < 63 && c.coinFirst; ++cell)
            if (cell != 8) cells.push_back({cell, 1000});
        Lay(cells);
        Player().Level = c.level;
        board_->hooks.eventDropAllowed = [allowed = c.allowed](int id) { return id == 148 && allowed; };
        Drop(0, game::CheckerboardPanel::IndexChangePosition(8));
        ASSERT_EQ(ItemAt(8), 1012);
        int coins = 0;
        for (const int cell : board_->Pieces.Keys()) coins += ItemAt(cell) == 148;
        EXPECT_EQ(coins, c.dropped ? 1 : 0);
    }
}

TEST_F(EventHooksTest, RemovalByItemTakesTheFirstNormalPieceOfTheCellMapAndClearsItsSelection) {
    // The order matters: cell 9 is laid before cell 5 and is the one removed first, so the lowest
    // index does not decide. The bubble and the box come earlier still and are passed over.
    Lay({{2, 1000, game::PieceState::Bubble}, {3, 1000, game::PieceState::Boxed}, {9, 1000}, {5, 1000}, {6, 1001}});
    board_->SetChooseIndex(9);
    board_->CompleteMagicDestoryPiece(1000);
    EXPECT_EQ(At(9), nullptr);
    EXPECT_EQ(ItemAt(5), 1000);
    EXPECT_EQ(board_->ChooseIndex, -1);

    // No piece has this id, so the result is the zero vector and the four remaining pieces stay.
    const engine::Vec3 none = board_->CompleteRacingDestoryPiece(4242);
    EXPECT_EQ(none, engine::Vec3{});
    EXPECT_EQ(board_->Pieces.Count(), 4);
    board_->SetChooseIndex(6);
    board_->CompleteRacingDestoryPiece(1000);
    EXPECT_EQ(At(5), nullptr);
    // The removed piece was in cell 5, so the selection of cell 6 is kept; only removing the
    // chosen piece resets it to -1.
    EXPECT_EQ(board_->ChooseIndex, 6);
    EXPECT_EQ(board_->CompleteRacingDestoryPiece(1000), engine::Vec3{}) << "only the bubble and the box are left";
    EXPECT_EQ(ItemAt(2), 1000);
    EXPECT_EQ(ItemAt(3), 1000);
}

TEST_F(EventHooksTest, ThePiggyBankTakesFourPerOrderUpToItsCapacityAndNothingPastTheLadder) {
    struct Case {
        int level;
        int count;
        int after;
    };
    // The shipped ladder's first bank holds 120.
    for (const Case c : {Case{0, 50, 54}, Case{0, 118, 120}, Case{0, 120, 120}, Case{7, 10, 10}, Case{-1, 10, 10}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.count);
        Lay({});
        auto& piggy = game::RecordOf(Player().PiggyDiamondData);
        piggy.Level = c.level;
        piggy.Count = c.count;
        board_->UpdatePiggyDiamondData({0, 0, 0});
        EXPECT_EQ(piggy.Count, c.after);
        EXPECT_TRUE(board_->IsUpdatePiggyDiamond) << "with nothing flying the widget follows the cards again";
    }
}

TEST_F(EventHooksTest, AWidgetTicksFromThreeDaysBeforeItsStartToADayAndAHalfAfterItsEnd) {
    Lay({});
    int ticks = 0;
    for (const int activity : {1003, 1007}) board_->eventHooks.Widget(activity).update = [&ticks] { ++ticks; };
    // Both offsets count seconds back from now, so a negative one lies in the future: -259200 is a
    // start three days ahead, 129600 an end a day and a half ago.
    auto info = [this](int activity, int startAgo, int endAgo) {
        game::ActivityInfo i;
        i.activity_number = activity;
        i.start_time = now_ - startAgo;
        i.end_time = now_ - endAgo;
        return i;
    };
    game::UtilTools::getInstance().SetActivityInfos({
        info(1003, 0, 129600),    // last second of the window
        info(1003, 0, 129601),    // one second too late
        info(1003, -259200, -1),  // first second before the start
        info(1003, -259201, -1),  // one second too early
        info(1007, 0, 388800),    // the collection events keep theirs longer
        info(1009, 0, 0),         // no widget on the board
        info(1003, 0, 0),         // listed twice, ticked twice
    });
    board_->TaskActivityInit();
    // Four entries pass: 1003 at its late limit, 1003 at its early limit, 1007 four and a half
    // days (388800 s) after its end, and the repeated 1003.
    ASSERT_EQ(board_->ActivityList.size(), 4u);
    for (const auto& tick : board_->ActivityList) tick();
    EXPECT_EQ(ticks, 4);
    // The infos are held by the global instance, so they are emptied for whatever runs next.
    game::UtilTools::getInstance().SetActivityInfos({});
}

TEST_F(EventHooksTest, TheMagicTipShowsWhileABoardItemMatchesACellNotHandedIn) {
    Lay({});
    std::vector<bool> tips;
    board_->eventHooks.Widget(1024).checkTipStatus = [&tips](bool shown) { tips.push_back(shown); };
    auto& magic = game::RecordOf(Player().MagicData);
    magic.Items = {1000, 1001};
    // Complete holds positions in Items, not ids: 0 marks item 1000 as handed in. The first call
    // finds only that item and reports false; the second also has 1001, whose cell is still open,
    // and reports true.
    magic.Complete = {0};
    board_->CheckMagicCheckerboard({{1000, 1}});
    board_->CheckMagicCheckerboard({{1000, 1}, {1001, 1}});
    EXPECT_EQ(tips, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace board_test

/*
 * Plays with single pieces on the Alice, Easter and Wizard boards: merging, tapping, cooling down,
 * feeding and picking. A test sets the player record and any extra item rows first, then opens a
 * board from a list of cells with item ids, and acts on a piece through a drop, a tap or a
 * producer call. Time is the fixture's now_, moved by hand; timers that have run out take effect
 * in the frames that RunFrames plays afterwards. Results are read from the piece's Data, the piece
 * count, the sounds and the player record.
 */
#include <gtest/gtest.h>

#include "BoardEventFixture.h"
#include "core/PlayerDataManager.h"
#include "events/board_events/EventPickBox.h"
#include "events/board_events/EventPieceFactory.h"
#include "events/board_events/EventProducer.h"

namespace board_events_test {
namespace {

using game::BoardEventRow;
using game::EventBoardPanel;
using game::EventPieceEffect;
using game::PieceState;

// A plain chain of twelve levels whose merges from level 2 up roll both extras for sure.
class PieceTest : public BoardEventFixture {
protected:
    // Row ids are this base plus the level, so kChain + 11 is the level 11 item and kChain + 12
    // the top of the chain.
    static constexpr int kChain = 990000;

    void AddLongChain() {
        for (int level = 1; level <= 12; ++level) {
            game::MergeItemInfoExcelItem row;
            row.Id = kChain + level;
            row.ItemCate = 2;
            row.Level = level;
            row.MergeType = 199;
            row.MaxLevel = 12;
            row.ShopGems = 5;
            row.Icon = "icon/item_1910";
            row.BubbleRandom = level > 1 ? 1 : 0;
            row.CoinRandom = level > 1 ? 1 : 0;
            AddRow(row);
        }
    }
    // Drops the piece at the centre of the target cell, so the result stays in cell onto and is
    // read there afterwards.
    void Merge(int from, int onto) { Drop(from, EventBoardPanel::IndexChangePosition(onto)); }
    // Looks at cell 3, so a test that uses it has to place its tool there.
    game::EventPiece* Tool() const { return At(3); }
};

// The number in the sound follows the level of the two pieces dropped together, with 10 as its
// ceiling: two level 1 pieces play Mergelv1, two of level 2 play Mergelv2, and two of level 11
// play Mergelv10. The merge effect is missing on the result of the level 1 pair and present on
// that of the level 2 pair.
TEST_F(PieceTest, TheMergeSoundNamesTheNewLevelUpToTen) {
    AddLongChain();
    game::Player().Level = 2;  // no extras, so only the merges play sounds
    Open(BoardEventRow::Alice(), {{0, kChain + 11}, {1, kChain + 11}, {7, kChain + 1}, {8, kChain + 1},
                                   {14, kChain + 2}, {15, kChain + 2}});
    Merge(0, 1);
    EXPECT_EQ(Played("Mergelv10"), 1);
    Merge(7, 8);
    EXPECT_EQ(Played("Mergelv1"), 1);
    EXPECT_FALSE(At(8)->HasEffect(EventPieceEffect::Merge));
    Merge(14, 15);
    EXPECT_EQ(Played("Mergelv2"), 1);
    EXPECT_TRUE(At(15)->HasEffect(EventPieceEffect::Merge));
}

// Two pieces merge into one, so at player level 2 the board ends with 1 piece. At level 3 the
// bubble and the coin, both with a chance of 1 in this chain, come on top: 1 + 2 = 3.
TEST_F(PieceTest, MergeExtrasNeedPlayerLevelThree) {
    AddLongChain();
    for (const auto& [level, pieces] : std::vector<std::pair<int, int>>{{2, 1}, {3, 3}}) {
        SCOPED_TRACE(level);
        game::Player().Level = level;
        Open(BoardEventRow::Alice(), {{20, kChain + 2}, {21, kChain + 2}});
        Merge(20, 21);
        EXPECT_EQ(board_->Pieces.Count(), pieces);
        // Puts this turn's board away before the loop opens the next one for the other player
        // level.
        board_->node()->SetActive(false);
    }
}

TEST_F(PieceTest, ABubbleThatRunsOutBecomesItem100) {
    Open(BoardEventRow::Easter(), {{10, 100066}});
    game::EventPiece* bubble = At(10);
    bubble->SetPieceDataStatus(PieceState::Bubble);
    // Time is the absolute second at which the bubble ends, while TargetTime is the length of the
    // wait. The first frame comes 60 s early and must change nothing; adding 61 s puts the clock
    // one second past the end.
    bubble->Data.Time = now_ + 60;
    bubble->Data.TargetTime = 60;
    RunFrames(1);
    EXPECT_EQ(bubble->Data.ItemId, 100066);
    now_ += 61;
    RunFrames(1);
    EXPECT_EQ(bubble->Data.ItemId, 100);
    EXPECT_EQ(bubble->Data.Status, PieceState::Normal);
    EXPECT_EQ(Played("Plop"), 1);
}

// SpawnNum [3, 10]: a new tool holds 10, a cool-down gives 3, then one more per 120 s.
TEST_F(PieceTest, ATappedToolRunsOutCoolsDownAndRefillsSlowly) {
    hud_->AliceStage = game::ActivityStage::Ing;  // event energy changes only while an event runs
    Open(BoardEventRow::Alice(), {{3, 1900}});
    game::EventPiece* tool = Tool();
    ASSERT_EQ(tool->Data.Count, 10);
    // Each tap costs one count and one event energy: ten taps turn 10 into none, leave 11 pieces
    // with the tool itself, and bring the energy from 50 to 40. The tool is then in Burial and
    // already holds the 3 it will offer after the cool-down.
    for (int i = 0; i < 10; ++i) tool->Tap();
    EXPECT_EQ(board_->Pieces.Count(), 11);
    EXPECT_EQ(game::Player().ActivityEnergy, 40);
    EXPECT_EQ(tool->Data.Status, PieceState::Burial);
    EXPECT_EQ(tool->Data.Count, 3);
    now_ += 10 * 60 + 1;
    RunFrames(1);
    EXPECT_EQ(tool->Data.Status, PieceState::Normal);
    now_ += 120;
    RunFrames(30);
    EXPECT_EQ(tool->Data.Count, 4);
}

// Cells 0 to 62 are all taken, the tool in cell 3 and item 1921 elsewhere. The search for a free
// cell has to come before any payment, so energy and count keep their values and the player gets a
// single hint.
TEST_F(PieceTest, ATapOnAFullBoardSpendsNothing) {
    hud_->AliceStage = game::ActivityStage::Ing;
    std::vector<Cell> cells;
    for (int cell = 0; cell < 63; ++cell) cells.push_back({cell, cell == 3 ? 1900 : 1921});
    Open(BoardEventRow::Alice(), cells);
    Tool()->Tap();
    EXPECT_EQ(game::Player().ActivityEnergy, 50);
    EXPECT_EQ(Tool()->Data.Count, 10);
    ASSERT_EQ(hints_.size(), 1u);
    EXPECT_EQ(hints_[0], game::CheckerboardPanelTextType::EmptyPiece);
}

TEST_F(PieceTest, WithoutEventEnergyAToolOpensNothingButABoxStillGives) {
    game::Player().ActivityEnergy = 0;
    Open(BoardEventRow::Alice(), {{3, 1900}, {4, 1953}});
    Tool()->Tap();
    EXPECT_EQ(board_->Pieces.Count(), 2);
    At(4)->Tap();
    EXPECT_EQ(board_->Pieces.Count(), 3);
}

// Cell 0 is a corner whose neighbours 1, 7 and 8 are all taken, so what the item makes has to wait
// in Count. Ten periods of 30 minutes are due, but the count stops at 8. Once cell 1 is free, one
// waiting output moves there and 7 remain.
TEST_F(PieceTest, Item100064KeepsAtMostEightWaitingOutputs) {
    Open(BoardEventRow::Easter(), {{0, 100064}, {1, 100065}, {7, 100065}, {8, 100065}});
    game::EventPiece* pasture = At(0);
    const int period = 30 * 60;
    pasture->Data.AutoOutputTime = now_ - 10 * period;
    game::EventProducer::Check100064(*pasture, now_);
    EXPECT_EQ(pasture->Data.Count, 8);
    EXPECT_EQ(pasture->Data.Status, PieceState::Normal);
    board_->DeleteIndex(1, true);  // a freed neighbour takes one at the next check
    game::EventProducer::Check100064(*pasture, now_);
    EXPECT_EQ(pasture->Data.Count, 7);
    EXPECT_NE(At(1), nullptr);
}

TEST_F(PieceTest, AnAutomaticProducerFillsItsFreeNeighboursInOrder) {
    Open(BoardEventRow::Alice(), {{1, 1940}});
    game::EventPiece* queen = At(1);
    ASSERT_EQ(queen->Data.Time, game::EventPieceFactory::kAutoTime);  // an absolute second long past
    ASSERT_EQ(queen->Data.Status, PieceState::Burial);
    // A Time long past makes the piece due in the first frame, and that one frame fills the
    // neighbours. Afterwards it is back in Burial, waiting for its next round.
    RunFrames(1);
    // Column offsets outside, rows inside: 0, 7, then 8 (cell 1's own column has no row above).
    EXPECT_NE(At(0), nullptr);
    EXPECT_NE(At(7), nullptr);
    EXPECT_NE(At(8), nullptr);
    EXPECT_NE(At(2), nullptr);
    EXPECT_EQ(queen->Data.Status, PieceState::Burial);
}

TEST_F(PieceTest, ALockedChestOpensOnTwoTapsInOneGameSecond) {
    Open(BoardEventRow::Alice(), {{4, 1952, PieceState::Unlock}});
    game::EventPiece* chest = At(4);
    chest->Tap();
    // Moving the clock by a second breaks the pair: the second tap does not open the chest but
    // counts as the first of a new pair. The third tap falls in the same second as the second, so
    // the chest starts its two-minute wait.
    now_ += 1;
    chest->Tap();
    EXPECT_EQ(chest->Data.Status, PieceState::Unlock);
    chest->Tap();
    EXPECT_EQ(chest->Data.Status, PieceState::Burial);
    EXPECT_EQ(chest->Data.Time, now_ + 2 * 60);
}

TEST_F(PieceTest, TheFactoriesFollowTheirEvent) {
    const auto made = [this](const BoardEventRow& spec, int item) {
        // Record takes just the item id, so the event has to be set through spec_ before the call.
        spec_ = &spec;
        return Record(item);
    };
    EXPECT_EQ(made(BoardEventRow::Wizard(), 100008).Status, PieceState::Burial);
    EXPECT_EQ(made(BoardEventRow::Wizard(), 100008).Time, now_ + 15 * 60);
    const game::PieceData shoes = made(BoardEventRow::Wizard(), 100058);
    ASSERT_EQ(shoes.DTool.size(), 2u);
    EXPECT_EQ(shoes.DTool[0], 100015);
    // A new demand producer keeps what it still wants in DTool and the full demand in DToolInput;
    // the two start out equal.
    EXPECT_EQ(shoes.DToolInput, shoes.DTool);
    EXPECT_TRUE(made(BoardEventRow::Alice(), 1959).DToolInput.empty());
    const game::PieceData pasture = made(BoardEventRow::Easter(), 100064);
    EXPECT_EQ(pasture.AutoOutputTime, now_);
    EXPECT_EQ(pasture.Time, now_ + 30 * 60);
    EXPECT_EQ(made(BoardEventRow::Easter(), 100102).TargetTime, 5 * 60);
    EXPECT_EQ(made(BoardEventRow::Alice(), 1940).TargetTime, -1);
}

TEST_F(PieceTest, AFedDemandProducerCoolsDownIntoAProducer) {
    Open(BoardEventRow::Wizard(), {{10, 100058}, {11, 100015}, {12, 100035}, {13, 100028}, {14, 100057}});
    game::EventPiece* shoes = At(10);
    // Copied because feeding removes entries from the live DTool, which would otherwise change
    // under the loop.
    const std::vector<int> wanted = shoes->Data.DTool;
    for (const int item : wanted)
        for (const int cell : {11, 12, 13, 14})
            if (ItemAt(cell) == item && game::EventProducer::IsInput(*shoes, item)) {
                // Cells 11 to 14 hold the items the producer may ask for, and just those it wants
                // are dropped on it. The break ends the search after one piece, so one entry in
                // the demand uses up one piece.
                Drop(cell, EventBoardPanel::IndexChangePosition(10));
                break;
            }
    EXPECT_TRUE(shoes->Data.DTool.empty());
    EXPECT_EQ(shoes->Data.Status, PieceState::Burial);
    EXPECT_EQ(shoes->Data.Count, 3);
}

// A merge that makes 100064 puts one period's item out at once, then waits a whole period.
TEST_F(PieceTest, AMergeIntoTheEasterPeriodItemMakesOnePeriodDueAtOnce) {
    // Below level 3 a merge gives no extras, so the second piece counted below can only be the
    // item put out by the new 100064.
    game::Player().Level = 2;
    Open(BoardEventRow::Easter(), {{20, 100063}, {21, 100063}});
    for (const int cell : {20, 21}) At(cell)->Data.Count = 0;  // emptied, so neither puts anything out
    Merge(20, 21);
    game::EventPiece* pasture = At(21);
    EXPECT_EQ(pasture->Data.ItemId, 100064);
    EXPECT_EQ(board_->Pieces.Count(), 2);
    EXPECT_EQ(pasture->Data.Count, 0);
    EXPECT_EQ(pasture->Data.Status, PieceState::Burial);
    EXPECT_EQ(pasture->Data.Time, now_ + 30 * 60);
}

// The pick box's choice changes the event board's own cell, as a fresh record of its factory.
TEST_F(PieceTest, APickOnAnEventBoardTurnsThatCellIntoTheChosenItem) {
    game::MergeItemInfoExcelItem pick;
    pick.Id = 990100;
    pick.ItemCate = 5;
    pick.Level = 1;
    pick.MaxLevel = 1;
    pick.MergeType = 198;
    // The two items the box offers; the test picks the first.
    pick.GenerateIds = {1940, 1910};
    AddRow(pick);
    Open(BoardEventRow::Alice(), {{5, 990100}});
    game::EventPickBox::Apply(*At(5), 1940);
    EXPECT_EQ(ItemAt(5), 1940);
    EXPECT_EQ(StateAt(5), PieceState::Burial);
    // The change has to reach Alice's own saved list, still with one record for the cell, and
    // leave the main board's list in the player record empty.
    const auto& saved = BoardEventRow::Alice().Data(game::Player()).PieceDataList;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].ItemId, 1940);
    EXPECT_TRUE(game::Player().PieceDataList.empty());
}

}  // namespace
}  // namespace board_events_test

#include <gtest/gtest.h>

#include "BoardEventFixture.h"
#include "core/PlayerDataManager.h"
#include "events/common/EventIconFlight.h"

namespace board_events_test {
namespace {

using game::BoardEventRow;
using game::EventBoardPanel;
using game::PieceState;

class BoardTest : public BoardEventFixture {};

engine::Vec3 Centre(int cell) { return EventBoardPanel::IndexChangePosition(cell); }

engine::Vec3 Off(int cell, float dx, float dy) {
    const engine::Vec3 c = Centre(cell);
    return {c.x + dx, c.y + dy, 0};
}

// Where a piece of 1911 on cell 8 ends after a drop, with the given neighbours laid first.
TEST_F(BoardTest, ADropHasExactlyOneOutcome) {
    struct Case {
        const char* what;
        std::vector<Cell> others;
        engine::Vec3 at;
        int draggedEnds;         // the cell the dragged piece stands on afterwards, -1: merged away
        int checkCell, checkItem;  // what another cell then holds
    };
    const Case cases[] = {
        {"another cell's centre alone moves there", {}, Centre(10), 10, 8, 0},
        {"its own cell sends it back", {}, Centre(8), 8, 8, 1911},
        {"an overlap below 2500 merges", {{9, 1911}}, Off(8, 40, -40), -1, 9, 1912},
        {"an overlap below 2500 never moves", {}, Off(8, 40, -40), 8, 9, 0},
        {"a Disable piece is not pushed away", {{10, 1921, PieceState::Disable}}, Centre(10), 8, 10, 1921},
        {"a Boxed piece is not pushed away", {{10, 1921, PieceState::Boxed}}, Centre(10), 8, 10, 1921},
        {"a Normal piece is pushed one cell on, diagonally", {{10, 1921}}, Centre(10), 10, 2, 1921},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Cell> cells{{8, 1911}};
        cells.insert(cells.end(), c.others.begin(), c.others.end());
        Open(BoardEventRow::Alice(), cells);
        game::EventPiece* dragged = At(8);
        Drop(8, c.at);
        if (c.draggedEnds >= 0) EXPECT_EQ(At(c.draggedEnds), dragged);
        else EXPECT_TRUE(dragged->IsDestroy);
        EXPECT_EQ(ItemAt(c.checkCell), c.checkItem);
        board_->node()->SetActive(false);
        board_->Pieces = {};
    }
}

// The info plate and the home button stand under the board's last row, with the item strip,
// not over the cells of its bottom row.
TEST_F(BoardTest, TheInfoPlateAndHomeStandUnderTheLastRow) {
    for (const BoardEventRow* spec : {&BoardEventRow::Alice(), &BoardEventRow::Wizard(), &BoardEventRow::Easter()}) {
        Open(*spec, {});
        const float pitch = Centre(0).y - Centre(7).y;
        const engine::Node* pieces = board_->node()->Find("bg/PieceParent");
        ASSERT_NE(pieces, nullptr) << spec->panel;
        const float lastRowBottom = pieces->localPosition().y + Centre(62).y - pitch / 2;
        for (const char* part : {"bg/tip", "bg/home"}) {
            const engine::Node* n = board_->node()->Find(part);
            ASSERT_NE(n, nullptr) << spec->panel << " " << part;
            EXPECT_LE(n->localPosition().y + n->sizeDelta().y / 2, lastRowBottom) << spec->panel << " " << part;
        }
        board_->node()->SetActive(false);
        board_->Pieces = {};
    }
}

TEST_F(BoardTest, OnAFullBoardAnExchangeSwapsTheTwoPieces) {
    std::vector<Cell> cells;
    for (int cell = 0; cell < 63; ++cell) cells.push_back({cell, cell == 8 ? 1911 : 1921});
    Open(BoardEventRow::Alice(), cells);
    Drop(8, Centre(17));
    EXPECT_EQ(ItemAt(17), 1911);
    EXPECT_EQ(ItemAt(8), 1921);
    EXPECT_EQ(board_->Pieces.Count(), 63);
}

// The merge cell 14 opens its fixed region: column 0 below it completely, column 1 to Disable.
TEST_F(BoardTest, AnAliceMergeOnCell14OpensItsRegionNotItsNeighbours) {
    Open(BoardEventRow::Alice(), {{8, 1911}, {14, 1911}, {21, 1912, PieceState::Boxed}, {15, 1912, PieceState::Boxed},
                                   {13, 1912, PieceState::Boxed}});
    Drop(8, Centre(14));
    EXPECT_EQ(ItemAt(14), 1912);
    EXPECT_EQ(StateAt(21), PieceState::Normal);
    EXPECT_EQ(StateAt(15), PieceState::Disable);
    EXPECT_EQ(StateAt(13), PieceState::Boxed);  // a neighbour, but not in the region
}

TEST_F(BoardTest, TheFullReleaseCellsOpenCompletelyAndOthersToDisable) {
    Open(BoardEventRow::Wizard(), {{9, 100001}, {10, 100001}, {3, 100016, PieceState::Boxed},
                                    {17, 100016, PieceState::Boxed}});
    Drop(9, Centre(10));
    EXPECT_EQ(StateAt(3), PieceState::Normal);
    EXPECT_EQ(StateAt(17), PieceState::Disable);
}

// The saved list follows the map's order: a new piece takes the place freed last.
TEST_F(BoardTest, TheSavedListFollowsTheMapOrderNotTheCells) {
    Open(BoardEventRow::Alice(), {{40, 1911}, {5, 1911}, {20, 1921}, {30, 1930}});
    Drop(5, Centre(40));  // 5 leaves the map; 40 stays in its place
    board_->CreatePiece(Record(1920), 2, false, false, -1);
    board_->ApplicationPause();
    std::vector<int> order;
    for (const game::PieceData& d : BoardEventRow::Alice().Data(game::Player()).PieceDataList) order.push_back(d.Index);
    EXPECT_EQ(order, (std::vector<int>{40, 2, 20, 30}));
}

// Saved records outside the board, on a taken cell or of an unknown item are dropped.
TEST_F(BoardTest, BadSavedRecordsAreDroppedWhenTheBoardIsBuilt) {
    spec_ = &BoardEventRow::Easter();
    std::vector<game::PieceData> records;
    for (const auto& [cell, item] : std::vector<std::pair<int, int>>{{3, 100065}, {63, 100065}, {-1, 100065}, {3, 100073},
                                                                    {4, 99999}, {5, 100073}}) {
        game::PieceData d = Record(item);
        d.Index = cell;
        records.push_back(d);
    }
    OpenRecords(BoardEventRow::Easter(), records);
    EXPECT_EQ(board_->Pieces.Count(), 2);
    EXPECT_EQ(ItemAt(3), 100065);
    EXPECT_EQ(ItemAt(5), 100073);
    EXPECT_EQ(BoardEventRow::Easter().Data(game::Player()).PieceDataList.size(), 2u);
}

TEST_F(BoardTest, DeliveredItemsLeaveInMapOrderAndAliceNeverTakesACoolingPiece) {
    Open(BoardEventRow::Alice(), {{30, 1911}, {4, 1911, PieceState::Burial}, {12, 1911}});
    board_->DestroyPiece({1911, 1911}, {});
    EXPECT_EQ(ItemAt(30), 0);
    EXPECT_EQ(ItemAt(12), 0);
    EXPECT_EQ(ItemAt(4), 1911);
}

// The slow work (refill) runs every 30th frame of the driver, counted across openings.
TEST_F(BoardTest, TheDriversSlowWorkCountsFramesAcrossOpenings) {
    Open(BoardEventRow::Alice(), {{3, 1900}});
    game::EventPiece* tool = At(3);
    tool->Data.Count = 3;
    tool->Data.OutputTime = now_ - 120;
    RunFrames(20);
    board_->node()->SetActive(false);
    board_->node()->SetActive(true);
    board_->Init(std::any());
    RunFrames(9);
    EXPECT_EQ(tool->Data.Count, 3);
    RunFrames(1);
    EXPECT_EQ(tool->Data.Count, 4);
}

}  // namespace
}  // namespace board_events_test

namespace board_events_test {
namespace {

// The scatter point counts the start twice and stays on the canvas.
TEST_F(BoardTest, FlyingIconsScatterFromTwiceTheStartAndCallBackOnceAfterTheLast) {
    const engine::Vec2 canvas{1080, 1920};
    EXPECT_EQ(game::EventIconFlight::ScatterPoint({100, 50, 0}, 1, 20, 60, canvas), (engine::Vec3{180, 40, 0}));
    EXPECT_EQ(game::EventIconFlight::ScatterPoint({400, -900, 0}, -1, 100, 60, canvas), (engine::Vec3{476, -896, 0}));
    Open(BoardEventRow::Alice(), {});
    for (const auto& [count, calls] : std::vector<std::pair<int, int>>{{0, 0}, {12, 1}}) {
        SCOPED_TRACE(count);
        int called = 0;
        game::EventIconFlight::ItemAnimation(board_->FlightSpace(), {0, 0, 0}, {300, 800, 0}, count, 1, 0.6f,
                                             "icon/item_100", [&called] { ++called; });
        RunFor(0.8 + 0.08 * 4 - 0.05);
        EXPECT_EQ(called, 0);
        RunFor(0.1);
        EXPECT_EQ(called, calls);
    }
}

}  // namespace
}  // namespace board_events_test

/*
 * Drops pieces at chosen points of a freshly laid board and checks what becomes of them: a merge,
 * a push, a swap, a plain move or nothing. Each test lays its cells, drops one piece at a cell's
 * centre plus an offset, and reads the cells by index. The offset decides the outcome, because it
 * sets how much of each cell the dropped piece covers. Other tests look at what a merge sets off:
 * saved records, level badges, event progress and uncovered neighbours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BoardFixture.h"
#include "board/CheckerboardInfoBar.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"

namespace board_test {
namespace {

using game::CheckerboardPanel;
using game::PieceState;

class DropTest : public BoardFixture {};

// Cells are 100 apart, seven to a row, counted from the top left. Cell 8 is row 1, column 1, so
// its centre is (-200, 300); its neighbours are 1 above, 15 below, 7 left and 9 right.
engine::Vec3 Centre(int cell) { return CheckerboardPanel::IndexChangePosition(cell); }

// Only the id is set, since CreatePiece is given the cell as an argument of its own.
game::PieceData Item(int itemId) {
    game::PieceData data;
    data.ItemId = itemId;
    return data;
}

TEST_F(DropTest, CellCentresAndTheFullBoard) {
    Lay({});
    EXPECT_EQ(Centre(0), (engine::Vec3{-300, 400, 0}));
    EXPECT_EQ(Centre(6), (engine::Vec3{300, 400, 0}));
    EXPECT_EQ(Centre(56), (engine::Vec3{-300, -400, 0}));
    EXPECT_EQ(Centre(62), (engine::Vec3{300, -400, 0}));
    // Fills 62 of the 63 cells, so exactly one is free and a piece can still be created; the piece
    // put in cell 62 takes that last place.
    for (int cell = 0; cell < 62; ++cell) board_->CreatePiece(Item(1011), cell, false, false, -1);
    EXPECT_TRUE(board_->IsCreatePiece());
    board_->CreatePiece(Item(1011), 62, false, false, -1);
    EXPECT_FALSE(board_->IsCreatePiece());
}

// The info strip's line ("Tap an item to see what it does." with nothing chosen) lies on the
// frame's margin under the cells, never over them.
TEST_F(DropTest, TheInfoLineLiesOnTheFrameUnderTheCells) {
    Lay({});
    game::CheckerboardInfoBar::Of(*board_)->BtnInit(-1);
    const engine::Node* bg = board_->node()->Find("bg");
    ASSERT_NE(bg, nullptr);
    // Corner 0 is the lower left and corner 2 the upper right, so the comparisons below need only
    // these two of each box.
    engine::Vec3 line[4], cells[4], plate[4];
    bg->Find("DescText")->GetWorldCorners(line);
    bg->Find("Grid")->GetWorldCorners(cells);
    // The info plate lies over the frame's lower edge and reaches below it; the line is on it.
    bg->Find("tip")->GetWorldCorners(plate);
    EXPECT_FALSE(bg->Find("DescText")->GetComponent<engine::Text>()->text().empty());
    EXPECT_LE(line[2].y, cells[0].y) << "the line's top against the cells' bottom";
    EXPECT_GE(line[0].y, plate[0].y) << "the line's bottom against the plate's";
    EXPECT_GE(line[0].x, plate[0].x);
    EXPECT_LE(line[2].x, plate[2].x);
}

// A merge above level 3 earns the collection events a point a level past it, Halloween's first.
TEST_F(DropTest, MergesAboveLevelThreeFeedBothCollectionEventsProgress) {
    game::EventFeeds& feeds = game::UtilTools::getInstance().eventFeeds;
    std::vector<std::pair<int, int>> fed;
    // The activity is captured by value, so each hook reports its own id, while both append to the
    // same list and so record the order of the calls.
    for (const int activity : {1007, 1011})
        feeds.For(activity).progress = [&fed, activity](int value, engine::Vec3) { fed.emplace_back(activity, value); };
    struct Case {
        int item;  // merged into the next level: 1012 is level 2, 1018 level 8
        std::vector<std::pair<int, int>> fed;
    };
    // Points are the made item's level less 3. Two 1012 make a level 3 item and feed nothing; two
    // 1018 make level 9, so each event gets 9 - 3 = 6.
    const Case cases[] = {{1012, {}}, {1013, {{1007, 1}, {1011, 1}}}, {1014, {{1007, 2}, {1011, 2}}}, {1018, {{1007, 6}, {1011, 6}}}};
    for (const Case& c : cases) {
        fed.clear();
        Lay({{0, c.item}, {8, c.item}});
        Drop(0, Centre(8));
        EXPECT_EQ(ItemAt(8), c.item + 1);
        EXPECT_EQ(fed, c.fed) << c.item;
    }
    // The hooks refer to the local list and the feeds outlive this test, so they are emptied
    // before the list is gone.
    feeds = {};
}

TEST_F(DropTest, EqualPiecesMergeIntoTheNextLevelAndTheFindIsRecorded) {
    Lay({{0, 1000}, {8, 1000}});
    Drop(0, Centre(8));
    EXPECT_EQ(At(0), nullptr);
    EXPECT_EQ(ItemAt(8), 1001);
    const auto& found = game::PlayerDataManager::playerData().PieceTypeData;
    const auto chain = std::find_if(found.begin(), found.end(), [](const auto& r) { return r.Type == game::PieceType::Toolbox; });
    ASSERT_NE(chain, found.end());
    EXPECT_EQ(chain->Level, 2);
    // Two records were laid; the merge must leave a single one, under the target's cell and not
    // the dragged piece's.
    const auto& saved = game::PlayerDataManager::playerData().PieceDataList;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].ItemId, 1001);
    EXPECT_EQ(saved[0].Index, 8);
}

// A piece reads its level on a badge, over the pip its picture draws a few pixels high on a
// cell: a chain's items (1000 and 1001, the toolbox's first two levels), and the merged piece its
// new level; an item of one level (107) has none.
TEST_F(DropTest, PiecesOfAChainShowTheirLevelOnABadge) {
    Lay({{0, 1000}, {8, 1000}, {20, 1001}, {30, 107}});
    auto badge = [this](int cell) -> const engine::Node* {
        const game::Piece* piece = At(cell);
        return piece && piece->Icon ? piece->Icon->node()->Find("level") : nullptr;
    };
    // An empty string means a missing or a hidden badge, while a badge without a label gives its
    // own marker so that it can't pass for a hidden one.
    auto shown = [&](int cell) {
        const engine::Node* b = badge(cell);
        if (!b || !b->activeInHierarchy()) return std::string();
        const engine::Node* label = b->Find("text");
        const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<no text>");
    };
    // Makes sure the badge node of cell 30 exists, so the empty string expected below can only
    // mean that it is hidden.
    ASSERT_NE(badge(30), nullptr);
    EXPECT_EQ(shown(0), "1");
    EXPECT_EQ(shown(20), "2");
    EXPECT_EQ(shown(30), "");
    Drop(0, Centre(8));
    EXPECT_EQ(shown(8), "2");
}

TEST_F(DropTest, MergeRefusals) {
    struct Case {
        const char* what;
        int dragged;
        int target;
        PieceState targetState;
    };
    const Case cases[] = {
        {"top of its chain", 1003, 1003, PieceState::Normal},
        {"a bubble", 1011, 1011, PieceState::Bubble},
        {"a boxed piece", 1011, 1011, PieceState::Boxed},
        {"different items", 1011, 1012, PieceState::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay({{0, c.dragged}, {8, c.target, c.targetState}});
        Drop(0, Centre(8) + engine::Vec3{10, 0, 0});
        EXPECT_EQ(board_->Pieces.Count(), 2);
        // Either piece may have been moved by the drop, so cells are not compared. A merge would
        // show as a count of 1 and a new id.
        for (const int cell : board_->Pieces.Keys()) EXPECT_TRUE(ItemAt(cell) == c.dragged || ItemAt(cell) == c.target);
        // The parent is the Canvas that Lay created; destroying it takes this round's board along
        // before the next Lay builds another.
        engine::Node::DestroyImmediate(board_->node()->parent());
    }
}

TEST_F(DropTest, TheLargerOverlapWins) {
    Lay({{0, 1000}, {8, 1000}, {9, 1000}});
    Drop(0, Centre(8) + engine::Vec3{25, 0, 0});  // areas 7500 over cell 8 and 2500 over cell 9
    EXPECT_EQ(ItemAt(8), 1001);
    EXPECT_EQ(ItemAt(9), 1000);
}

TEST_F(DropTest, ADropOnAnotherItemPushesOrSwaps) {
    struct Case {
        const char* what;
        engine::Vec3 offset;
        int draggedTo;
        int pushedTo;
    };
    // The pushed piece leaves on the side away from the dropped one. Cells 7 and 1 are empty here,
    // so it has room to go there; only the exact centre sends it back to cell 0.
    const Case cases[] = {
        {"on the centre: the pushed piece takes the dragged one's cell", {0, 0, 0}, 8, 0},
        {"right of the centre, nearer sideways: pushed left", {30, 0, 0}, 8, 7},
        {"below the centre, nearer vertically: pushed up", {0, -30, 0}, 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay({{0, 1011}, {8, 1021}});
        Drop(0, Centre(8) + c.offset);
        EXPECT_EQ(ItemAt(c.draggedTo), 1011);
        EXPECT_EQ(ItemAt(c.pushedTo), 1021);
        engine::Node::DestroyImmediate(board_->node()->parent());
    }
}

TEST_F(DropTest, SmallOverlapsMoveNothing) {
    Lay({{8, 1011}});
    Drop(8, Centre(0) + engine::Vec3{-52, 52, 0});  // over the corner: only cell 0, 48 x 48 = 2304 < 2500
    EXPECT_EQ(ItemAt(8), 1011);
    EXPECT_EQ(board_->Pieces.Count(), 1);
    // The same piece now covers 100 x 100 = 10000 of cell 0 and moves, so the refusal above came
    // from the small overlap alone.
    Drop(8, Centre(0));
    EXPECT_EQ(ItemAt(0), 1011);
}

TEST_F(DropTest, AMergeUncoversBoxedNeighboursOnly) {
    Lay({{0, 1000}, {8, 1000}, {1, 1011, PieceState::Boxed}, {7, 1021, PieceState::Boxed}, {16, 1031, PieceState::Boxed},
         {9, 1121, PieceState::Boxed}, {15, 1221, PieceState::Boxed}});
    Drop(0, Centre(8));
    // These four share an edge with cell 8 (8 - 7, 8 - 1, 8 + 1, 8 + 7). Uncovering takes them
    // from Boxed to Disable, not straight to Normal.
    for (const int cell : {1, 7, 9, 15}) EXPECT_EQ(At(cell)->Data.Status, PieceState::Disable) << cell;
    EXPECT_EQ(At(16)->Data.Status, PieceState::Boxed);  // diagonal
}

// Unlike a boxed piece, which refuses the same drop, a Disable piece can be the target of a merge,
// though the result is Normal.
TEST_F(DropTest, ALockedPieceReceivesAMergeAndTakesTheNewRowsState) {
    Lay({{0, 1011}, {8, 1011, PieceState::Disable}});
    Drop(0, Centre(8));
    EXPECT_EQ(ItemAt(8), 1012);
    EXPECT_EQ(At(8)->Data.Status, PieceState::Normal);
}

}  // namespace
}  // namespace board_test

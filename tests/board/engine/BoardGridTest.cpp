/*
 * Checks the board's cell arithmetic and the drop decisions built on it. The grid half turns cells
 * into centres and neighbours, then turns a held point into candidates sorted by covered area. The
 * drop half feeds such candidate lists to the merge query and then exchanges and moves pieces on a
 * map, using a small fake piece in place of the game's own. Both the map key and the piece's own
 * Index are checked after a change, because the two must agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "board/engine/BoardDrops.h"
#include "board/engine/BoardGrid.h"
#include "core/CellMap.h"
#include "core/data/PieceData.h"

namespace {

using game::BoardGrid;
using game::PieceExchangeData;

TEST(BoardGridTest, CellsPositionsAndNeighboursOfBothShapes) {
    const BoardGrid& main = BoardGrid::Standard();
    const std::vector<int> excluded{8};
    // The grid is given the address of the list, so the list is declared first and outlives it.
    const BoardGrid pass(6, 8, 100, {-250, 350, 0}, &excluded);
    struct Case {
        const char* what;
        const BoardGrid& grid;
        int cell;
        engine::Vec3 centre;
        std::vector<int> neighbours;  // above, left, right, below
    };
    // Cells count row by row from the top left, 100 apart, with y falling downwards. Cell 20 of
    // the 7-wide board is column 6, row 2, so its centre is -300 + 600 = 300 and 400 - 200 = 200.
    const Case cases[] = {
        {"7 x 9: top left corner", main, 0, {-300, 400, 0}, {1, 7}},
        {"7 x 9: top right corner", main, 6, {300, 400, 0}, {5, 13}},
        {"7 x 9: bottom left corner", main, 56, {-300, -400, 0}, {49, 57}},
        {"7 x 9: middle", main, 31, {0, 0, 0}, {24, 30, 32, 38}},
        {"7 x 9: right edge", main, 20, {300, 200, 0}, {13, 19, 27}},
        {"6 x 8: bottom right corner", pass, 47, {250, -350, 0}, {41, 46}},
        {"6 x 8: an excluded cell still has its place", pass, 8, {-50, 250, 0}, {2, 7, 9, 14}},
        {"6 x 8: one left of cell 0", pass, -1, {-350, 350, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.grid.Centre(c.cell), c.centre);
        // Cell -1 has a centre by the same arithmetic but lies outside, so neighbours and the
        // round trip through column and row are checked for inside cells only.
        if (c.grid.InsideCell(c.cell)) {
            EXPECT_EQ(c.grid.Neighbours(c.cell), c.neighbours);
            EXPECT_EQ(c.grid.CellOf(c.grid.Column(c.cell), c.grid.Row(c.cell)), c.cell);
        }
    }
    EXPECT_TRUE(pass.Excluded(8));
    EXPECT_FALSE(main.Excluded(8));
}

// The drop search: which cells a piece held at a point covers by at least 1250, largest first.
TEST(BoardGridTest, TheDropSearchFindsTheCoveredCellsLargestFirst) {
    const BoardGrid& grid = BoardGrid::Standard();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        engine::Vec3 at;
        int own;
        std::vector<int> cells;
        float firstArea;
    };
    // A held piece covers 100 by 100 around its point. At 40 right and 70 below the centre of cell
    // 10 it covers 60 x 70 = 4200 of cell 17, 40 x 70 = 2800 of cell 18 and 60 x 30 = 1800 of cell
    // 10. Cell 11 gets 40 x 30 = 1200, under 1250, and drops out. When a coordinate falls exactly
    // on a row or column, floor and ceiling name the same cell, which is why cells repeat in the
    // first and third rows.
    const Case cases[] = {
        {"a centre counts its cell for every floor and ceiling", grid.Centre(10), -1, {10, 10, 10, 10}, 10000},
        {"its own cell is left out", grid.Centre(10), 10, {}, 0},
        {"a quarter over the next cell", grid.Centre(10) + engine::Vec3{25, 0, 0}, -1, {10, 10, 11, 11}, 7500},
        {"between four cells, nearer the lower left", grid.Centre(10) + engine::Vec3{40, -70, 0}, -1, {17, 18, 10}, 4200},
        {"a corner overlap under 1250 is no candidate", grid.Centre(0) + engine::Vec3{-70, 70, 0}, -1, {}, 0},
        {"off the board", {-500, 600, 0}, -1, {}, 0},
        {"a point off any number", {nan, 0, 0}, -1, {}, 0},
        {"an endless point", {0, inf, 0}, -1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PieceExchangeData> list = grid.Candidates(c.at, c.own);
        std::vector<int> cells;
        for (const PieceExchangeData& d : list) cells.push_back(d.index);
        EXPECT_EQ(cells, c.cells);
        // An empty list has no front to read; the area of 0 in those rows is only a filler.
        if (!list.empty()) {
            EXPECT_FLOAT_EQ(list.front().area, c.firstArea);
        }
        for (size_t i = 1; i < list.size(); ++i) EXPECT_GE(list[i - 1].area, list[i].area);
    }
}

struct FakePiece {
    game::PieceData Data;
    bool busy = false;
    bool mergesOneWay = false;  // takes a merge but would not merge into the other
    // The merge query has to ask both pieces. With mergesOneWay set this one refuses, although the
    // dragged piece would still accept its item id.
    bool IsMerge(int itemId) const { return !mergesOneWay && itemId == Data.ItemId; }
};

FakePiece At(int cell, int itemId) {
    FakePiece piece;
    piece.Data.Index = cell;
    piece.Data.ItemId = itemId;
    return piece;
}

// The merge query: the first candidate (by area) that both pieces agree to merge with and
// that is not busy; an exchange and a move keep the saved list's order.
TEST(BoardDropsTest, TheMergeQueryAndTheExchangeOnAMap) {
    game::CellMap<FakePiece> map(63);
    FakePiece dragged = At(10, 1011);
    FakePiece bigOther = At(11, 1021);
    FakePiece busy = At(17, 1011);
    busy.busy = true;
    FakePiece oneWay = At(18, 1011);
    oneWay.mergesOneWay = true;
    FakePiece partner = At(24, 1011);
    // The map hands back these same addresses from Find, so the pieces must stay where they are
    // while it is in use.
    for (FakePiece* p : {&dragged, &bigOther, &busy, &oneWay, &partner}) map.Add(p->Data.Index, p);
    const auto usable = [](const FakePiece& p) { return !p.busy; };
    // Cell 11 holds another item, 17 is busy and 18 refuses from its side, so the smallest
    // candidate, 24, wins. Without it the query has to return null.
    const std::vector<PieceExchangeData> list{{11, 1, 1, 90, 90, 8100}, {17, 1, 1, 80, 80, 6400}, {18, 1, 1, 70, 70, 4900},
                                              {24, 1, 1, 60, 60, 3600}};
    const PieceExchangeData* found = game::BoardDrops::MergePartner(map, dragged, list, usable);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->index, 24);
    EXPECT_EQ(game::BoardDrops::MergePartner(map, dragged, {list[0], list[1], list[2]}, usable), nullptr);

    // The dragged piece goes from 10 to 11, and the piece that stood on 11 is pushed to 3, leaving
    // 10 empty.
    game::BoardDrops::Exchange(map, dragged, 11, bigOther, 3);
    EXPECT_EQ(map.Find(11), &dragged);
    EXPECT_EQ(map.Find(3), &bigOther);
    EXPECT_FALSE(map.Contains(10));
    EXPECT_EQ(dragged.Data.Index, 11);
    EXPECT_EQ(bigOther.Data.Index, 3);
    // With this move the starting walk 10, 11, 17, 18, 24 has become 3, 11, 17, 18, 30.
    game::BoardDrops::Move(map, partner, 30);
    EXPECT_EQ(partner.Data.Index, 30);
    // Freed places refill last freed first: the dragged piece takes the target's place in the
    // walk, the pushed one the dragged one's, and a moved piece keeps its own.
    EXPECT_EQ(map.Keys(), (std::vector<int>{3, 11, 17, 18, 30}));
}

}  // namespace

#include <gtest/gtest.h>

#include <set>

#include "events/pass_boards/engine/PassBoardGrid.h"
#include "events/pass_boards/engine/PassBoardMap.h"

namespace {

using game::PassBoardGrid;
using game::PassBoardRow;

TEST(PassBoardGridTest, CellCentresFollowTheSettingsOfAnyGrid) {
    const PassBoardRow cake;
    const PassBoardGrid grid(cake);
    EXPECT_EQ(grid.IndexChangePosition(0).x, -250);
    EXPECT_EQ(grid.IndexChangePosition(0).y, 350);
    EXPECT_EQ(grid.IndexChangePosition(5).x, 250);
    EXPECT_EQ(grid.IndexChangePosition(47).y, -350);
    EXPECT_EQ(grid.IndexChangePosition(-1).x, -350);  // one cell left of cell 0
    EXPECT_EQ(grid.IndexChangePosition(-1).y, 350);
    PassBoardRow wide;
    wide.Columns = 7;
    wide.Rows = 9;
    wide.Pitch = 90;
    wide.Origin = {-270, 360, 0};
    const PassBoardGrid other(wide);
    EXPECT_EQ(other.Cells(), 63);
    EXPECT_EQ(other.IndexChangePosition(8).x, -180);
    EXPECT_EQ(other.IndexChangePosition(8).y, 270);
}

TEST(PassBoardGridTest, CandidatesAreTheCoveredCellsLargestFirstWithoutOwnOrExcludedCells) {
    PassBoardRow s;
    s.ExcludedCells = {8};
    const PassBoardGrid grid(s);
    // On a cell's centre all four column and row candidates are that one cell.
    const auto centre = grid.Candidates(grid.IndexChangePosition(14), 0);
    ASSERT_EQ(centre.size(), 4u);
    for (const auto& c : centre) EXPECT_EQ(c.index, 14);
    EXPECT_TRUE(grid.Candidates(grid.IndexChangePosition(14), 14).empty());
    // Between cells 7, 8, 13 and 14, nearer 13: 8 is excluded, the rest come by area.
    const engine::Vec3 p = grid.IndexChangePosition(7) + engine::Vec3{40, -70, 0};
    const auto list = grid.Candidates(p, -1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].index, 13);
    EXPECT_EQ(list[0].m_x, -1);
    EXPECT_EQ(list[0].m_y, 1);
    EXPECT_EQ(list[1].index, 14);
    EXPECT_EQ(list[2].index, 7);
    EXPECT_FLOAT_EQ(list[0].area, 60.0f * 70.0f);
    // Outside the grid nothing is covered.
    EXPECT_TRUE(grid.Candidates({-400, 500, 0}, -1).empty());
}

TEST(PassBoardGridTest, TheDisplacedPieceIsPushedAwayFromTheSideTheDragCameFrom) {
    const PassBoardRow s;
    const PassBoardGrid grid(s);
    struct Case {
        const char* what;
        game::PieceExchangeData candidate;  // index, m_x, m_y, x, y, area
        std::set<int> empty;
        bool room;
        int expected;
    };
    // The dragged piece came from cell 21 (column 3, row 3); the target is cell 15 (3, 2).
    const Case cases[] = {
        {"about square: diagonally", {15, 1, -1, 50, 52, 2600}, {10, 16}, true, 10},
        {"about square, diagonal taken, narrower: sideways", {15, 1, -1, 50, 52, 2600}, {16}, true, 16},
        {"exactly square, diagonal taken: the nearest free cell", {15, 1, -1, 50, 50, 2500}, {35}, true, 21},
        {"narrower than high: sideways", {15, -1, 1, 40, 80, 3200}, {14, 21}, true, 14},
        {"flatter than wide: up or down", {15, -1, -1, 80, 40, 3200}, {9}, true, 9},
        {"pushed off the grid: the nearest free cell", {0, -1, -1, 40, 80, 3200}, {1}, true, 1},
        {"no room: the two swap", {15, 1, -1, 50, 52, 2600}, {10}, false, 21},
    };
    for (const Case& c : cases) {
        const auto taken = [&c](int cell) { return !c.empty.contains(cell); };
        EXPECT_EQ(grid.BackExchangePieceIndex(c.candidate, 21, c.room, taken), c.expected) << c.what;
    }
}

TEST(PassBoardGridTest, TheNearestFreeCellCountsCityBlocksOverTheWholeBoard) {
    PassBoardRow s;
    s.ExcludedCells = {23};
    const PassBoardGrid grid(s);
    // Around cell 22: 23 is next to it but excluded; 29 (one right, one down) is as near as
    // 34 (two down); 5 is four steps away.
    const auto taken = [](int cell) { return cell != 23 && cell != 29 && cell != 34 && cell != 5; };
    const int found = grid.BackClosestIndex(4, 3, -1, false, taken);
    EXPECT_TRUE(found == 29 || found == 34) << found;
    EXPECT_EQ(grid.BackClosestIndex(4, 3, 22, true, taken), 22);  // the dragged piece's own cell counts
    EXPECT_EQ(grid.BackClosestIndex(4, 3, -1, false, [](int) { return true; }), -1);
}

TEST(PassBoardMapTest, TheMapWalksInAddingOrderAndRefillsTheLastFreedPlaceFirst) {
    game::PassBoardMap map(48);
    auto* p = reinterpret_cast<game::PassPiece*>(&map);  // identity only; never dereferenced
    for (const int cell : {5, 9, 2, 40}) EXPECT_TRUE(map.Add(cell, p));
    EXPECT_FALSE(map.Add(9, p));
    EXPECT_FALSE(map.Add(48, p));
    map.Remove(9);
    map.Remove(2);
    EXPECT_TRUE(map.Add(30, p));  // takes 2's place, the last freed
    EXPECT_TRUE(map.Add(31, p));  // then 9's
    EXPECT_TRUE(map.Add(32, p));  // then the end
    EXPECT_EQ(map.Keys(), (std::vector<int>{5, 31, 30, 40, 32}));
    EXPECT_EQ(map.Count(), 5);
}

}  // namespace

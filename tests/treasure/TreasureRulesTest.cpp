/*
 * Checks the treasure rules without a canvas: the shipped layouts, when a gem counts as found,
 * which edges a tile shows, where cells lie on screen, and what is drawn, claimed and paid. Cells
 * are numbered row by row from the top left, and a gem is placed by its top-left cell with a width
 * and a height. Most tests run small tables of cases in which neighbouring rows differ by the one
 * condition that matters. The board relies on these functions for its grid and its record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ConfigAsset.h"
#include "core/data/TreasureData.h"
#include "events/treasure/TreasureConfigs.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureRules.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::TreasureData;
using game::TreasureRules;

TEST(TreasureRulesTest, EveryLayoutOfEveryShippedLevelLiesInsideItsGridWithoutOverlap) {
    const auto configs = game::LoadConfigAsset<game::TreasureConfigs>(game::TreasureEvent::kConfigsPath);
    ASSERT_EQ(configs.List.size(), static_cast<size_t>(TreasureRules::kLevels));
    // Both carry the previous level's values into the next round; starting at 0 lets level 0 pass.
    int side = 0;
    size_t gems = 0;
    for (int level = 0; level < TreasureRules::kLevels; ++level) {
        const game::TreasureItemsConfigs& row = configs.List[static_cast<size_t>(level)];
        // The board tops its tiles and gems up and never removes any: later levels only grow.
        EXPECT_GE(row.GridCount, side) << "level " << level;
        EXPECT_GE(row.List.size(), gems) << "level " << level;
        side = row.GridCount;
        gems = row.List.size();
        // Levels 1 and 3 must hold exactly one such entry and the other levels none.
        EXPECT_EQ(std::count_if(row.Reward.begin(), row.Reward.end(),
                                [](const CommodityItem& r) { return r.Type == CommodityType::Network; }),
                  level == 1 || level == 3 ? 1 : 0)
            << "the server's prize stands in two levels";
        const auto& layouts = TreasureRules::Layouts(level);
        ASSERT_FALSE(layouts.empty());
        for (size_t k = 0; k < layouts.size(); ++k)
            EXPECT_EQ(TreasureRules::LayoutFault(row, layouts[k]), "") << "level " << level << " layout " << k;
    }
    // Levels outside 0 to 4 have an empty list, so a caller past the last level gets no layout
    // instead of reading beyond the table.
    EXPECT_TRUE(TreasureRules::Layouts(5).empty());
    EXPECT_TRUE(TreasureRules::Layouts(-1).empty());
}

TEST(TreasureRulesTest, TheLayoutCheckFindsAGemOutOfTheGridAndTwoSharingACell) {
    game::TreasureItemsConfigs row;
    row.GridCount = 4;
    row.List.resize(2);
    // Gem 0 is two cells wide and gem 1 two cells tall. On a grid of 4, gem 0 at cell 3 would need
    // a fifth column, and gem 1 at cell 12, in the last row, a fifth row.
    row.List[0].X = 2;
    row.List[1].Y = 2;
    const struct {
        std::vector<int> layout;
        std::string fault;
    } cases[] = {
        {{0, 2}, ""},
        {{3, 0}, "gem 0 at 3 leaves the grid"},   // past the right edge
        {{0, 12}, "gem 1 at 12 leaves the grid"}, // past the bottom
        {{0, 1}, "gem 1 shares cell 1"},
        {{0}, "1 corners for 2 gems"},
    };
    for (const auto& c : cases) EXPECT_EQ(TreasureRules::LayoutFault(row, c.layout), c.fault);
}

// A 2 x 2 gem at cell 5 of a 5 x 5 grid covers 5, 6, 10 and 11: found exactly when all four
// are broken, in whatever order, and never by its neighbours.
TEST(TreasureRulesTest, ATwoByTwoGemIsFoundExactlyWhenItsFourCellsAreBrokenInAnyOrder) {
    // Sorted at the start, because next_permutation stops at the last order: from here it goes
    // through all 24.
    std::vector<int> cells{5, 6, 10, 11};
    do {
        // Cells around the gem that are not part of it. They must not count towards the four, and
        // the check before each push sees zero to three of the gem's own cells broken.
        std::vector<int> knocked{4, 7, 12, 0};
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_FALSE(TreasureRules::CheckGemDisappear(knocked, 5, 2, 2, 5));
            knocked.push_back(cells[i]);
        }
        EXPECT_TRUE(TreasureRules::CheckGemDisappear(knocked, 5, 2, 2, 5));
    } while (std::next_permutation(cells.begin(), cells.end()));
}

TEST(TreasureRulesTest, ATileShowsTheEdgesOfItsBrokenNeighboursButNeverPastTheGrid) {
    // Which edges show, as top, bottom, left, right.
    const struct {
        // An edge shows when the neighbour on that side is broken. On a grid of 5, cell 8 has 3
        // above, 13 below, 7 to the left and 9 to the right. Consecutive numbers are not always
        // neighbours: 4 ends row 0 and 5 begins row 1. The entry -4 is what 1 - 5 gives, so it
        // would match if the top row were not ruled out.
        std::vector<int> knocked;
        int cell;
        bool top, bottom, left, right;
    } cases[] = {
        {{9}, 4, false, true, false, false},  // the tile above a broken one
        {{4}, 9, true, false, false, false},
        {{9}, 8, false, false, false, true},
        {{7}, 8, false, false, true, false},
        {{7, 9, 3, 13}, 8, true, true, true, true},
        {{-4}, 1, false, false, false, false},  // the top row has no row above
        {{4}, 5, false, false, false, false},   // 4 ends the row above, not 5's left
        {{5}, 4, false, false, false, false},   // the next row's first is not 4's right
        {{24, 20}, 19, false, true, false, false},
    };
    for (const auto& c : cases) {
        const TreasureRules::Edges e = TreasureRules::EdgesOf(c.knocked, c.cell, 5);
        EXPECT_EQ(e.top, c.top) << "cell " << c.cell;
        EXPECT_EQ(e.bottom, c.bottom) << "cell " << c.cell;
        EXPECT_EQ(e.left, c.left) << "cell " << c.cell;
        EXPECT_EQ(e.right, c.right) << "cell " << c.cell;
    }
    // With the whole grid broken, a missing check at the border would show up in the top row or
    // the left column.
    std::vector<int> all;
    for (int c = 0; c < 25; ++c) all.push_back(c);
    for (int c = 0; c < 5; ++c) EXPECT_FALSE(TreasureRules::EdgesOf(all, c, 5).top) << "top row, cell " << c;
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(TreasureRules::EdgesOf(all, r * 5, 5).left) << "left column, row " << r;
}

TEST(TreasureRulesTest, CellsAre83UnitsCentredWithRowZeroOnTopAndIceChildrenRunFromTheBottomRow) {
    // A cell's x is its column minus half of (grid - 1), times 83, and y runs the other way by
    // row. Cell 0 of 4 gives (0 - 1.5) x 83 = -124.5, and cell 12 of 5 is the centre.
    const struct {
        int cell, grid;
        float x, y;
    } positions[] = {{0, 4, -124.5f, 124.5f}, {3, 4, 124.5f, 124.5f}, {15, 4, 124.5f, -124.5f}, {12, 5, 0, 0}, {0, 8, -290.5f, 290.5f}};
    for (const auto& p : positions) {
        const engine::Vec3 at = TreasureRules::GetPosition(p.cell, p.grid);
        EXPECT_FLOAT_EQ(at.x, p.x) << p.cell << " of " << p.grid;
        EXPECT_FLOAT_EQ(at.y, p.y) << p.cell << " of " << p.grid;
    }
    EXPECT_EQ(TreasureRules::CellOfChild(0, 4), 12) << "child 0: the bottom-left cell";
    EXPECT_EQ(TreasureRules::CellOfChild(15, 4), 3) << "the last child: the top-right cell";
    // Child 5 of a grid of 4 is the second tile of the second row from the bottom, which is row 2,
    // column 1: cell 9.
    EXPECT_EQ(TreasureRules::CellOfChild(5, 4), 9);
    // A gem is centred between its first and its last cell: cell 5 lies at (-166, 83) and cell 11
    // at (-83, 0), and the middle is (-124.5, 41.5).
    const engine::Vec3 gem = TreasureRules::GemPosition(5, 2, 2, 5);
    EXPECT_FLOAT_EQ(gem.x, -124.5f) << "between cells 5 and 11";
    EXPECT_FLOAT_EQ(gem.y, 41.5f);
}

TEST(TreasureRulesTest, ALayoutIsDrawnOncePerLevelAndNoneAfterTheFifth) {
    TreasureData data;
    // The picker is given the number of layouts and returns an index, so n - 1 takes the last one
    // and the test needs no chance.
    ASSERT_TRUE(TreasureRules::RandomPut(data, [](int n) { return n - 1; }));
    EXPECT_EQ(data.PutList, (std::vector<int>{12, 11, 4, 2})) << "the last of level 0's five";
    // A filled `PutList` is refused, even though the picker now asks for another layout. Redrawing
    // would move gems under ice that is already broken.
    EXPECT_FALSE(TreasureRules::RandomPut(data, [](int) { return 0; }));
    EXPECT_EQ(data.PutList, (std::vector<int>{12, 11, 4, 2})) << "a drawn layout stays";
    TreasureData done;
    done.Level = 5;
    EXPECT_FALSE(TreasureRules::RandomPut(done, [](int) { return 0; }));
    EXPECT_TRUE(done.PutList.empty());
}

TEST(TreasureRulesTest, TheBarGrowsBy143AndDoneLevelsPayOnceEach) {
    // Four levels would make 572, but the bar stops at 570 and stays there for the fifth.
    for (const auto& [level, width] : {std::pair{0, 0.0f}, {1, 143.0f}, {3, 429.0f}, {4, 570.0f}, {5, 570.0f}})
        EXPECT_FLOAT_EQ(TreasureRules::Progress(level), width) << "level " << level;
    TreasureData data;
    data.Level = 4;
    // Claims may come in any order; the unclaimed levels are still listed in ascending order.
    // Level 4 itself counts as done once `Level` is 5.
    data.GetList = {2, 0};
    EXPECT_EQ(TreasureRules::Unclaimed(data), (std::vector<int>{1, 3}));
    EXPECT_TRUE(TreasureRules::Claimable(data, 1));
    EXPECT_FALSE(TreasureRules::Claimable(data, 2)) << "claimed";
    EXPECT_FALSE(TreasureRules::Claimable(data, 4)) << "not done";
    data.Level = 5;
    EXPECT_EQ(TreasureRules::Unclaimed(data), (std::vector<int>{1, 3, 4}));
}

TEST(TreasureRulesTest, TheServersPrizeTakesTheType4EntriesAndAnUnpayablePrizeIsOnePiece115) {
    const CommodityItem prize{CommodityType::Piece, 120, 2};
    // The Network entry is replaced where it stands, so the order of the rewards is kept and the
    // gold passes through unchanged.
    const auto paid = TreasureRules::GetCommodityItemList(
        {{CommodityType::Network, 0, 0}, {CommodityType::Gold, 0, 200}}, prize);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].ItemId, 120);
    EXPECT_EQ(paid[0].Count, 2);
    EXPECT_EQ(paid[1].Type, CommodityType::Gold);

    // Just item 120 has a merge row here. That separates the unknown piece 7777, which is
    // replaced, from the building 6005, which is paid although it has no row either.
    const auto hasRow = [](int id) { return id == 120; };
    const struct {
        CommodityItem prize;
        int id, count;
        std::string why;
    } cases[] = {
        {{CommodityType::Piece, 120, 2}, 120, 2, ""},
        {{CommodityType::Piece, 120, 999}, 120, 999, ""},
        {{CommodityType::Piece, 120, 1000}, 115, 1, "a count above 999"},
        {{CommodityType::Piece, 7777, 1}, 115, 1, "no merge row"},
        {{CommodityType::Piece, 120, 0}, 115, 1, "no count"},
        {{CommodityType::Build, 6005, 2}, 6005, 2, ""},  // a building skin has no merge row
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a payable prize has to leave it empty.
        std::string why;
        const CommodityItem item = TreasureRules::PayablePrize(c.prize, hasRow, &why);
        EXPECT_EQ(item.ItemId, c.id) << c.prize.ItemId << " x " << c.prize.Count;
        EXPECT_EQ(item.Count, c.count) << c.prize.ItemId << " x " << c.prize.Count;
        EXPECT_EQ(why, c.why);
    }
}

}  // namespace

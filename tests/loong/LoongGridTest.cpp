/*
 * Pins the board's cell arithmetic with worked numbers: index to position, height to row, and park
 * to the cell where it releases a piece. The functions under test are static and take plain
 * values, so no engine set-up is needed.
 */
#include <gtest/gtest.h>

#include "events/loong/LoongGrid.h"

namespace {

using game::LoongGrid;

TEST(LoongGridTest, CellCentresOnBothGrids) {
    struct Case {
        int type, index;
        float x, y;
    };
    // Upright cells lie 34 apart, 20 to a row. Cell 320 is column 0 of row 16, so its height is
    // 303 - 16 * 34 = -241.
    const Case cases[] = {
        {1, 0, -323, 303},
        {4, 320, -323, -241},           // the belt's cell, row 16
        {5, 0, -776.97864f, -20},
        {5, 29, 0, 587.04224f},
        {8, 899, 776.97864f, -20},      // the oblique grid's far corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " cell " << c.index);
        const engine::Vec3 p = LoongGrid::Position(c.type, c.index, {}, {});
        EXPECT_NEAR(p.x, c.x, 1e-3);
        EXPECT_NEAR(p.y, c.y, 1e-3);
    }
    // Each grid takes its own offset.
    const engine::Vec3 moved = LoongGrid::Position(1, 0, {5, -60, 0}, {100, 100, 0});
    // Type 1 uses the first offset: -323 + 5 = -318 and 303 - 60 = 243. The 100s of the other grid
    // must leave no trace.
    EXPECT_NEAR(moved.x, -318, 1e-3);
    EXPECT_NEAR(moved.y, 243, 1e-3);
}

TEST(LoongGridTest, HeightsFallInRowBandsWithBordersToTheUpperRow) {
    struct Case {
        float iy, offset;
        int row;
    };
    // Row 0 is centred on 303 and reaches down to 286, which still belongs to it. The offset is
    // taken off first: 240 with -60 is 300, in row 0, while 300 with -60 is 360, above the grid
    // and so -1.
    const Case cases[] = {{300, 0, 0}, {286, 0, 0}, {285.9f, 0, 1}, {-290, 0, 17}, {400, 0, -1}, {-400, 0, -1},
                          {240, -60, 0}, {300, -60, -1}};
    for (const Case& c : cases) EXPECT_EQ(LoongGrid::Row(c.iy, c.offset), c.row) << c.iy << " with offset " << c.offset;
}

TEST(LoongGridTest, ParksReleaseInFrontOfThemselves) {
    struct Case {
        int type, code, index;
    };
    // A row is 20 cells, so type 1 with code 2 goes three rows up, 100 - 60, and type 2 with code
    // 3 four rows down, 100 + 80. Sideways moves are plain cells, as in 100 - 2 = 98. Type 9
    // releases on its own cell.
    const Case cases[] = {{1, 2, 100 - 60}, {2, 3, 180}, {3, 1, 98}, {4, 2, 104}, {5, 1, 40}, {6, 3, 104}, {7, 2, 97}, {8, 1, 220}, {9, 1, 100}};
    for (const Case& c : cases) EXPECT_EQ(LoongGrid::ParkReleaseIndex(c.type, 100, c.code), c.index) << "type " << c.type;
}

}  // namespace

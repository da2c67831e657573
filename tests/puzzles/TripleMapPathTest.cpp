/*
 * Checks the pure arithmetic behind the map: an item's index gives its position, and its height
 * gives the scroll of the sheet.
 */
#include <gtest/gtest.h>

#include "events/common/TripleMapPath.h"

namespace {

using game::TripleMapPath;

TEST(TripleMapPathTest, ItemsClimbByBlocksAndTheSheetScrollsWithinItsBounds) {
    struct Case {
        int index;
        float x, y, scroll;
    };
    // Thirty items make a block 3120 high: items 0 and 30 share x 73, and -4586 + 3120 = -1466.
    const Case cases[] = {
        {0, 73, -4586, -94},
        {29, 214, -1653, -3027},
        {30, 73, -1466, -3214},
        {89, 214, 4587, -8330},  // the lower bound
    };
    for (const Case& c : cases) {
        const auto p = TripleMapPath::BackItemPosition(c.index);
        EXPECT_EQ(p.x, c.x) << c.index;
        EXPECT_EQ(p.y, c.y) << c.index;
        EXPECT_EQ(TripleMapPath::ContentY(p.y), c.scroll) << c.index;
    }
    // Unclamped, -5000 would scroll to 320.
    EXPECT_EQ(TripleMapPath::ContentY(-5000), 0) << "never above the top";
}

}  // namespace

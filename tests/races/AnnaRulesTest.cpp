/*
 * Checks the rules of the Anna event without a canvas: points for a merge, progress along the
 * reward ladder, repair of a saved claim list, and the level-up pack. Most tests walk a table of
 * cases, and the ladder ones share rows built by Ladder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PassTrack.h"
#include "events/races/anna/AnnaPickPanel.h"
#include "events/races/anna/AnnaRules.h"

namespace {

using game::AnnaPickPanel;
using game::AnnaRules;
using game::CommodityItem;
using game::CommodityType;

// Each need is counted from the row before, not from zero: 20, 30, 50 are reached at 20, 50 and
// 100 points. A row pays as much gold as it needs.
game::MilestoneClaim::Rows Ladder(const std::vector<int>& needs) {
    game::MilestoneClaim::Rows rows;
    for (const int need : needs) rows.push_back({need, 0, {CommodityItem{CommodityType::Gold, 0, need}}});
    return rows;
}

TEST(AnnaRulesTest, AMergeEarnsTwoForEachMarkedPieceAndFiveForAMarkedPair) {
    EXPECT_EQ(AnnaRules::MergePoints(false, false), 0);
    EXPECT_EQ(AnnaRules::MergePoints(true, false), 2);
    EXPECT_EQ(AnnaRules::MergePoints(false, true), 2);
    // A marked pair earns 5 and not the 2 + 2 of its pieces.
    EXPECT_EQ(AnnaRules::MergePoints(true, true), 5);
}

TEST(AnnaRulesTest, TheProgressAndTheLadderFillFollowTheReachedRows) {
    const auto rows = Ladder({20, 30, 50});
    struct Case {
        int points;
        int have, need;
        bool done;
        float ladder;  // the fill for the reached rows and the fraction of the next
    };
    for (const Case& c : std::vector<Case>{{0, 0, 20, false, 0.0f},       // nothing reached: the fill stays empty
                                           {19, 19, 20, false, 0.0f},
                                           {20, 0, 30, false, 0.0f},      // exactly a running total reaches the row
                                           {35, 15, 30, false, 507.5f},
                                           {100, 50, 50, true, 2030.0f},  // all reached: the last row over itself
                                           {400, 50, 50, true, 2030.0f}}) {
        const auto at = AnnaRules::ProgressOf(rows, c.points);
        EXPECT_EQ(at.have, c.have) << c.points;
        EXPECT_EQ(at.need, c.need) << c.points;
        EXPECT_EQ(at.done, c.done) << c.points;
        const int reached = game::PassTrack::Reached(rows, c.points);
        // The fill starts at the first row and spans the two gaps between three rows, 1015 each.
        // At 35 points one row is reached and 15 of 30 is half a gap: 507.5. Past the last row it
        // stays at 2030.
        EXPECT_FLOAT_EQ(AnnaRules::LadderHeight(3, reached, at.part), c.ladder) << c.points;
    }
}

// Rows are claimed in order, so a restored list is cut to the rows that could have been claimed.
TEST(AnnaRulesTest, ARestoredClaimListKeepsOnlyRowsClaimedInOrder) {
    const auto rows = Ladder({20, 30, 50});
    struct Case {
        std::vector<int> saved, kept;
    };
    // The list is sorted, then repeats and rows off the ladder are dropped. In {0, 2} row 2 goes
    // as well, because row 1 was never claimed.
    for (const Case& c : std::vector<Case>{{{}, {}}, {{0, 1}, {0, 1}}, {{1, 0}, {0, 1}}, {{0, 0, 1}, {0, 1}},
                                           {{0, 7}, {0}}, {{-1, 0}, {0}}, {{0, 2}, {0}}}) {
        std::vector<int> list = c.saved;
        AnnaRules::Sanitize(rows, list);
        EXPECT_EQ(list, c.kept);
    }
    // Rows 0 and 1 together needed 20 + 30 points.
    EXPECT_EQ(AnnaRules::Claimed(rows, {0, 1}), 50);
}

TEST(AnnaRulesTest, TheLevelUpPackChangesItsGoodsAndPriceAtLevelThirtySeven) {
    struct Case {
        int level;
        size_t goods;
        int priceId;
        std::string tag;
        int lastItem;
    };
    // Levels 36 and 37 sit on both sides of the change. The tag carries the level and the price
    // id, so 37 with price 7 gives 22_37_7.
    for (const Case& c : std::vector<Case>{{6, 4, 1, "22_6_1", 126}, {36, 4, 1, "22_36_1", 126}, {37, 6, 7, "22_37_7", 153},
                                           {60, 6, 7, "22_60_7", 153}}) {
        const AnnaPickPanel::Pack pack = AnnaPickPanel::PackOf(c.level);
        EXPECT_EQ(pack.goods.size(), c.goods) << c.level;
        // Every item in the pack needs a place of its own, so the two lists must grow together
        // from 4 to 6.
        EXPECT_EQ(pack.places.size(), c.goods) << c.level;
        EXPECT_EQ(pack.priceId, c.priceId) << c.level;
        EXPECT_EQ(AnnaPickPanel::Tag(c.level), c.tag);
        EXPECT_EQ(pack.goods.back().ItemId, c.lastItem) << c.level;
        EXPECT_EQ(pack.goods.front().Type, CommodityType::Diamond) << c.level;
    }
}

}  // namespace

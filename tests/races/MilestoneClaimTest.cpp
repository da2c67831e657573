/*
 * These tests check how milestone steps are claimed against a record of points. Count is the total
 * earned, Last is the part already used up by claims, and GetList holds the claimed steps. Take
 * pays one step per call and updates the record through its Track, so a caller repeats it until it
 * returns nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "events/common/MilestoneClaim.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::MilestoneClaim;

// Each need is the step's own cost, not a running total: {100, 100, 100} takes 300 points in all.
MilestoneClaim::Rows Steps(const std::vector<int>& needs) {
    MilestoneClaim::Rows rows;
    for (const int need : needs) {
        game::BaileyActivityItemConfigs row;
        row.Count = need;
        row.Items = {CommodityItem{CommodityType::Gold, 0, need}};
        rows.push_back(row);
    }
    return rows;
}

struct Record {
    int Count = 0;
    int Last = 0;
    std::vector<int> GetList;
    // The Track refers to this record's fields, which is how a claim changes Last and GetList
    // here. The record must outlive it.
    MilestoneClaim::Track Track() { return {Count, Last, GetList}; }
};

TEST(MilestoneClaimTest, ReachedStepsAreClaimedOneByOneInOrder) {
    const auto rows = Steps({100, 100, 100});
    Record r{250, 0, {}};
    // From 250 points, step 0 leaves 150 and step 1 leaves 50, too few for step 2. Last then
    // stands at 200, so raising Count to 300 frees exactly the 100 still needed.
    std::vector<int> claimed;
    while (const auto c = MilestoneClaim::Take(rows, r.Track(), {})) claimed.push_back(c->step);
    EXPECT_EQ(claimed, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.Last, 200);
    EXPECT_EQ(r.GetList, (std::vector<int>{0, 1}));
    EXPECT_FALSE(MilestoneClaim::Owed(rows, r.Track()));
    r.Count = 300;
    const auto last = MilestoneClaim::Take(rows, r.Track(), {});
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->step, 2);
    EXPECT_FALSE(MilestoneClaim::Take(rows, r.Track(), {}).has_value()) << "every step claimed: nothing more";
    // With no step left open the result is 0, not -1.
    EXPECT_EQ(MilestoneClaim::FirstOpen(rows, r.GetList), 0);
}

TEST(MilestoneClaimTest, IndexesFollowThePointsAndThePointsUsedUp) {
    struct Case {
        int count, last, claimed, reached;
    };
    // The costs add up to 100, 250 and 450. With 250 points and 100 used up, step 0 is claimed and
    // step 1 reached; 900 points still stop at the last index, 2.
    const Case cases[] = {{0, 0, -1, -1}, {99, 0, -1, -1}, {100, 0, -1, 0}, {250, 100, 0, 1}, {450, 450, 2, 2}, {900, 0, -1, 2}};
    const auto rows = Steps({100, 150, 200});
    for (const Case& c : cases) {
        Record r{c.count, c.last, {}};
        const auto at = MilestoneClaim::IndexesOf(rows, r.Track());
        EXPECT_EQ(at.claimed, c.claimed) << c.count << "/" << c.last;
        EXPECT_EQ(at.reached, c.reached) << c.count << "/" << c.last;
    }
    EXPECT_EQ(MilestoneClaim::FirstOpen(rows, {0, 2}), 1);
}

TEST(MilestoneClaimTest, ANetworkRewardPaysTheSchedulesItem) {
    MilestoneClaim::Rows rows = Steps({100});
    rows[0].Items = {CommodityItem{CommodityType::Network, 0, 0}, CommodityItem{CommodityType::Diamond, 0, 5}};
    const CommodityItem scheduled{CommodityType::Piece, 101, 1};  // the schedule's "101_1"
    Record r{100, 0, {}};
    const auto c = MilestoneClaim::Take(rows, r.Track(), scheduled);
    ASSERT_TRUE(c.has_value());
    ASSERT_EQ(c->items.size(), 2u);
    // The scheduled item takes the Network entry's place in the list, and the entries after it
    // stay as they are.
    EXPECT_EQ(c->items[0].Type, CommodityType::Piece);
    EXPECT_EQ(c->items[0].ItemId, 101);
    EXPECT_EQ(c->items[0].Count, 1);
    EXPECT_EQ(c->items[1].Type, CommodityType::Diamond);
}

}  // namespace

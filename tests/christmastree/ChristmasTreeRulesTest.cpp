/*
 * Checks how ChristmasTreeRules turns a coin count into milestones, payments and finished trees,
 * using a small two-tree configuration and plain records. Receive and CompleteTree change the
 * record they are given, so the calls in the milestone test build on one another and their order
 * matters. Progress and EndType are checked from tables with fresh inputs for each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/ChristmasTreeData.h"
#include "events/christmastree/ChristmasTreeConfigs.h"
#include "events/christmastree/ChristmasTreeRules.h"

namespace {

using game::ChristmasTreeConfigs;
using game::ChristmasTreeData;
using game::ChristmasTreePopType;
using game::ChristmasTreeRules;
using game::CommodityItem;
using game::CommodityType;

// Two trees: milestones of 10, 15 and 20 coins, then of 5 and 5; the last milestone of the first
// pays the schedule's own item.
ChristmasTreeConfigs Trees() {
    ChristmasTreeConfigs c;
    auto tree = [&c](std::vector<std::pair<int, CommodityItem>> steps) {
        game::ChristmasTreeItemConfigs t;
        for (const auto& [count, item] : steps) t.Reward.push_back({count, 0, {item}});
        c.List.push_back(t);
    };
    // Counts are step sizes, not running totals: the first tree's milestones fall at 10, 25 and 45
    // coins, the second's at 5 and 10.
    tree({{10, {CommodityType::Gold, 0, 100}}, {15, {CommodityType::Energy, 0, 20}}, {20, {CommodityType::Network, 0, 1}}});
    tree({{5, {CommodityType::Diamond, 0, 5}}, {5, {CommodityType::Gold, 0, 50}}});
    return c;
}

// Handed to each Receive call, but it replaces only a Network reward; the other types pay what the
// milestone lists.
const CommodityItem kScheduleItem{CommodityType::Piece, 115, 1};

TEST(ChristmasTreeRulesTest, ProgressCountsTowardTheNextMilestoneAndAThresholdReachesIt) {
    const ChristmasTreeConfigs c = Trees();
    struct Case {
        // reached is the index of the last milestone passed, -1 for none, while progress and need
        // count within the current step. With 24 coins, 10 went to milestone 0, leaving 14 of 15
        // in step 1. A full tree stays on its last step with progress held at need, so 60 coins
        // read the same as 45.
        int count, reached, progress, need, step;
        bool full;
    };
    const Case cases[] = {
        {0, -1, 0, 10, 0, false},  {9, -1, 9, 10, 0, false},  {10, 0, 0, 15, 1, false},
        {24, 0, 14, 15, 1, false}, {25, 1, 0, 20, 2, false},  {45, 2, 20, 20, 2, true},
        {60, 2, 20, 20, 2, true},
    };
    for (const Case& k : cases) {
        const auto at = ChristmasTreeRules::Progress(c.List[0], k.count);
        EXPECT_EQ(at.reached, k.reached) << k.count;
        EXPECT_EQ(at.progress, k.progress) << k.count;
        EXPECT_EQ(at.need, k.need) << k.count;
        EXPECT_EQ(at.step, k.step) << k.count;
        EXPECT_EQ(at.full, k.full) << k.count;
    }
}

// One collection past two thresholds: each milestone is received on its own pass, in order,
// recorded by its code; the tree completes only once all are received, keeping the surplus.
TEST(ChristmasTreeRulesTest, MilestonesAreReceivedOneByOneAndACompleteTreeCarriesTheSurplus) {
    const ChristmasTreeConfigs c = Trees();
    ChristmasTreeData data;
    // 26 coins pass the thresholds at 10 and 25 and leave 1 toward the third, so exactly two
    // Receive calls succeed.
    data.Count = 26;
    EXPECT_TRUE(ChristmasTreeRules::Owed(c, data));
    const auto first = ChristmasTreeRules::Receive(c, data, kScheduleItem);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->step, 0);
    EXPECT_EQ(first->items.front().Count, 100);
    EXPECT_FALSE(ChristmasTreeRules::CompleteTree(c, data));
    const auto second = ChristmasTreeRules::Receive(c, data, kScheduleItem);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->step, 1);
    EXPECT_EQ(data.GetList, (std::vector<int>{0, 1}));
    EXPECT_FALSE(ChristmasTreeRules::Receive(c, data, kScheduleItem)) << "milestone 2 is not reached";
    EXPECT_FALSE(ChristmasTreeRules::Owed(c, data));
    EXPECT_FALSE(ChristmasTreeRules::CompleteTree(c, data));

    // The first tree takes 45 of these 52 coins. The 7 left over already pass the next tree's
    // first threshold of 5, which is why one more Receive succeeds after the tree completes.
    data.Count = 52;
    const auto last = ChristmasTreeRules::Receive(c, data, kScheduleItem);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->items.front().ItemId, 115) << "a Network reward pays the schedule's item";
    ASSERT_TRUE(ChristmasTreeRules::CompleteTree(c, data));
    EXPECT_EQ(data.Round, 1);
    EXPECT_EQ(data.Count, 7) << "the surplus counts for the next tree";
    const auto next = ChristmasTreeRules::Receive(c, data, kScheduleItem);
    ASSERT_TRUE(next.has_value());
    // Tree 0 recorded 0 and 1, so the codes here fit tree index times 100 plus milestone, which
    // keeps equal steps of different trees apart.
    EXPECT_EQ(data.GetList.back(), 100) << "tree 1, milestone 0";
}

TEST(ChristmasTreeRulesTest, AnEventThatRanOutFailsUnlessTheLastTreeIsFull) {
    const ChristmasTreeConfigs c = Trees();
    struct Case {
        int round, count;
        ChristmasTreePopType type;
    };
    // The count belongs to the current tree only. In round 0 even 100 coins fail, though both
    // trees together need 55; in round 1 the last tree needs 5 + 5 = 10, so 9 fails and 10
    // succeeds. Round 2 lies past the last tree and succeeds with no coins.
    const Case cases[] = {
        {0, 100, ChristmasTreePopType::Fail},   {1, 9, ChristmasTreePopType::Fail},
        {1, 10, ChristmasTreePopType::Success}, {2, 0, ChristmasTreePopType::Success},
    };
    for (const Case& k : cases) {
        ChristmasTreeData data;
        data.Round = k.round;
        data.Count = k.count;
        EXPECT_EQ(ChristmasTreeRules::EndType(c, data), k.type) << k.round << " " << k.count;
    }
    ChristmasTreeData done;
    // Two trees have indices 0 and 1, so round 2 names no tree; Receive must come back empty and
    // Owed false.
    done.Round = 2;
    EXPECT_FALSE(ChristmasTreeRules::Receive(c, done, kScheduleItem)) << "every tree done";
    EXPECT_FALSE(ChristmasTreeRules::Owed(c, done));
}

}  // namespace

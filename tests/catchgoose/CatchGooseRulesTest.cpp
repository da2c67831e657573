/*
 * Checks the event's rules as plain functions, with no panel, canvas or save: stage goals and
 * progress, the item supply, the delay row's layout, merged rewards and the bar's grouping. The
 * table-driven tests print the input that failed. Bars are built by one helper that inserts each
 * item where the bar itself asks for it, so every bar case also depends on the grouping.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "events/puzzles/catchgoose/CatchGooseBar.h"
#include "events/puzzles/catchgoose/CatchGooseRules.h"

namespace {

using game::CatchGooseBar;
using game::CatchGooseRules;

TEST(CatchGooseRulesTest, StageSharesPrintAsTheFloatDoesCutToFourCharacters) {
    struct Case {
        int count;
        const char* text;
        float width;
    };
    // Stage 2 spans 30..45 and stage 0 spans 0..15.
    const Case cases[] = {{30 + 15, "0%", 0}, {0 + 3, "20%", 40}, {30 + 5, "33.3%", 66.66667f}, {75 + 2, "6.66%", 13.333334f},
                          {150 + 45, "0%", 0}};
    // A count of 35 falls in stage 2 with a share of 5/15; 33.33 is cut to four characters, not
    // rounded, and the bar is 200 / 3 = 66.67 wide. A count that equals a goal, such as 45,
    // already shows the next stage at 0%.
    for (const Case& c : cases) {
        const int stage = CatchGooseRules::StageIndex(c.count);
        const float share = CatchGooseRules::StageShare(c.count, stage);
        EXPECT_EQ(CatchGooseRules::PercentText(share), c.text) << c.count;
        EXPECT_FLOAT_EQ(CatchGooseRules::BarWidth(share), c.width) << c.count;
    }
    EXPECT_EQ(CatchGooseRules::PercentText(15.0f / 45.0f), "33.3%");
    EXPECT_EQ(CatchGooseRules::PercentText(3.0f / 45.0f), "6.66%");
    // A share above 1 stops at the full width of 200.
    EXPECT_FLOAT_EQ(CatchGooseRules::BarWidth(1.5f), 200);
}

TEST(CatchGooseRulesTest, StagesFollowTheCumulativeGoals) {
    const std::map<int, int> stageOf = {{0, 0}, {14, 0}, {15, 1}, {44, 2}, {45, 3}, {104, 4}, {105, 5}, {314, 8}, {315, 9},
                                        {404, 9}, {405, 0}};
    // A goal opens the next stage: 14 is still stage 0, 15 is stage 1. The winning count of 405
    // gives 0 again, so the index alone cannot tell a won round from a new one.
    for (const auto& [count, stage] : stageOf) EXPECT_EQ(CatchGooseRules::StageIndex(count), stage) << count;
    EXPECT_EQ(CatchGooseRules::CumulativeGoal(9), CatchGooseRules::kWinCount);
}

// Each batch of 60 holds ten distinct types six times; the batches are shuffled apart.
TEST(CatchGooseRulesTest, TheSupplyIsFifteenBatchesOfTenTypesSixTimes) {
    // The fixed seed and the plain modulo give the same draws with every standard library, which
    // uniform_int_distribution would not promise.
    std::mt19937 rng(7);
    const std::vector<int> supply = CatchGooseRules::BuildSupply([&rng](int n) {
        return static_cast<int>(rng() % static_cast<unsigned>(n));
    });
    ASSERT_EQ(supply.size(), 900u);
    for (size_t batch = 0; batch < 15; ++batch) {
        std::map<int, int> counts;
        for (size_t i = batch * 60; i < batch * 60 + 60; ++i) counts[supply[i]]++;
        EXPECT_EQ(counts.size(), 10u) << batch;
        for (const auto& [type, n] : counts) {
            // Six of a type make two triples, so a whole batch can be cleared without a leftover.
            EXPECT_EQ(n, 6) << batch;
            EXPECT_TRUE(type >= 0 && type < 45);
        }
    }
}

TEST(CatchGooseRulesTest, TheDelayRowWidensAndSlidesByTheEntriesItTakes) {
    struct Case {
        int delayed, bar;
        float width;
        int k;
        float x;
    };
    // The widths here fit 105 per entry plus 20, but at least 400: 2+3 gives 545, 5+7 gives 1280,
    // and 0+2 would come to 230 and stays at 400.
    const Case cases[] = {{2, 3, 545, 4, -230}, {0, 1, 400, 0, -200}, {0, 2, 400, 0, -200}, {1, 1, 400, 1, -200},
                          {5, 7, 1280, 7, -545}};
    for (const Case& c : cases) {
        const auto row = CatchGooseRules::DelayGeometry(c.delayed, c.bar);
        EXPECT_FLOAT_EQ(row.width, c.width) << c.delayed << "+" << c.bar;
        EXPECT_EQ(row.k, c.k) << c.delayed << "+" << c.bar;
        EXPECT_FLOAT_EQ(row.x, c.x) << c.delayed << "+" << c.bar;
    }
}

TEST(CatchGooseRulesTest, MergedRowsAddCountsOfTheSameItem) {
    const game::CommodityItem gold{game::CommodityType::Gold, 0, 100}, diamond{game::CommodityType::Diamond, 0, 1};
    const std::vector<std::vector<game::CommodityItem>> rows(10, {gold, diamond});
    // The end of the range is excluded: 1 to 3 merges two rows into 200 gold and 2 diamonds, and 3
    // to 3 merges none.
    const auto merged = CatchGooseRules::MergeRewards(rows, 1, 3);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].Count, 200);
    EXPECT_EQ(merged[1].Count, 2);
    EXPECT_TRUE(CatchGooseRules::MergeRewards(rows, 3, 3).empty());
    EXPECT_EQ(CatchGooseRules::MergeRewards(rows, 8, 40)[0].Count, 200) << "only up to the last row";
}

CatchGooseBar BarOf(const std::vector<int>& types) {
    CatchGooseBar bar;
    // BackIndex is asked before the insertion, on the bar as it stands, so the second A of A, B, A
    // goes in beside the first.
    for (size_t i = 0; i < types.size(); ++i) bar.Insert(static_cast<int>(i), types[i], bar.BackIndex(types[i]));
    return bar;
}

TEST(CatchGooseRulesTest, TheBarGroupsTypesTipsCompleteATripleAndSevenWithoutOneEnd) {
    enum { A = 1, B, C, D };
    const CatchGooseBar grouped = BarOf({A, B, A});
    std::vector<int> order;
    for (const auto& e : grouped.Operate) order.push_back(e.type);
    EXPECT_EQ(order, (std::vector<int>{A, A, B}));
    EXPECT_EQ(BarOf({A, A, B}).TipList(), (std::vector<int>{A}));
    EXPECT_EQ(BarOf({A, B, C}).TipList(), (std::vector<int>{A, A}));
    EXPECT_TRUE(BarOf({A, A, A}).TipList().empty());
    EXPECT_TRUE(BarOf({A, B, C, D, A, B, C}).ShouldFinish());
    EXPECT_FALSE(BarOf({A, B, C, D, A, B, A}).ShouldFinish()) << "a triple is about to vanish";
    EXPECT_TRUE(BarOf({A, B, C, D, A, B, C}).IsFull(0));
    EXPECT_TRUE(BarOf({A}).IsFull(7));
    // Grouping turns this into A, A, B, B, B, so the triple of B starts at index 2 and its removal
    // leaves the two As.
    CatchGooseBar bar = BarOf({A, B, B, A, B});
    int first = -1;
    EXPECT_EQ(bar.LandedTriples({true, true, true, true, true}), (std::vector<int>{B}));
    EXPECT_EQ(bar.RemoveOperate(B, first).size(), 3u);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(bar.size(), 2);
}

}  // namespace

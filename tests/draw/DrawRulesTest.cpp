/*
 * Exercises the rules of the colour-code game on bare DrawData records, without starting the game
 * or opening a window. A record holds the hidden code in Random, the guess rows in List with the
 * current one last, the points left in Count and a zero-based Level. The tests follow a round
 * through: a code is drawn, colours are placed for points, a wrong row leads to a new one, a
 * solved row pays and moves the level on, and the end of the level list opens the final reward.
 * Counter stands in for chance, so draws repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/data/DrawData.h"
#include "events/draw/DrawConfigs.h"
#include "events/draw/DrawPackPanel.h"
#include "events/draw/DrawRules.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::DrawData;
using game::DrawRules;

// Each call returns a fresh picker that counts from zero, so two draws with the same settings see
// the same numbers. With n staying at 7 it gives 0, 3, 6, 2; the modulo keeps the result within 0
// to n - 1 for a positive n.
DrawRules::Pick Counter() {
    return [k = 0](int n) mutable { return (k++ * 3) % n; };
}

// Level i pays 100 + i gold, so an amount names its level: 101 can come from level 1 alone. The
// final reward is in diamonds, which keeps it apart from the gold of a level.
game::DrawConfigs Levels(int n) {
    game::DrawConfigs configs;
    for (int i = 0; i < n; ++i) configs.List.push_back({{{CommodityType::Gold, 0, 100 + i}}});
    configs.Reward = {{CommodityType::Diamond, 0, 50}};
    return configs;
}

// A code and its one row, as a save would hold them.
DrawData Playing(std::vector<int> code, std::vector<std::vector<int>> rows) {
    DrawData data;
    data.IsGuide = false;
    data.Random = std::move(code);
    for (auto& row : rows) data.List.push_back({std::move(row)});
    return data;
}

TEST(DrawRulesTest, TheCodeGrowsWithTheLevelAndHoldsDistinctColours) {
    const struct {
        int from, to, n;
    } bands[] = {{0, 2, 3}, {3, 5, 4}, {6, 9, 5}, {10, 12, 6}, {13, 20, 7}};
    for (const auto& band : bands)
        for (int level = band.from; level <= band.to; ++level) EXPECT_EQ(DrawRules::GetCount(level), band.n) << level;
    for (const bool guide : {false, true})
        for (int n = 3; n <= 7; ++n) {
            DrawData data;
            data.IsGuide = guide;
            ASSERT_TRUE(DrawRules::RandomInit(data, n, false, Counter()));
            EXPECT_EQ(data.Random.size(), static_cast<size_t>(n));
            EXPECT_EQ(std::set<int>(data.Random.begin(), data.Random.end()).size(), static_cast<size_t>(n)) << "distinct";
            EXPECT_TRUE(std::all_of(data.Random.begin(), data.Random.end(), [](int c) { return c >= 0 && c < 7; }));
            if (guide) {
                EXPECT_EQ(data.Random[0], 0) << "the guided first placement is always right";
            }
            // Drawing the code also lays out the first row, with n slots that each hold -1 for
            // empty.
            ASSERT_EQ(data.List.size(), 1u);
            EXPECT_EQ(data.List[0].List, std::vector<int>(static_cast<size_t>(n), -1));
            EXPECT_FALSE(DrawRules::RandomInit(data, n, false, Counter())) << "a drawn code stays";
        }
}

TEST(DrawRulesTest, APlacementCostsAPointAndFillsTheFirstEmptySlot) {
    DrawData data = Playing({2, 5, 0}, {{-1, -1, -1}});
    data.Count = 1;
    int slot = -1;
    // A colour is taken without being judged: 5 goes into slot 0 although the code has 2 there.
    EXPECT_EQ(DrawRules::Placement(data, 5, &slot), DrawRules::Place::Placed);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(data.Count, 0);
    EXPECT_TRUE(DrawRules::InCurrentRow(data, 5));
    EXPECT_EQ(DrawRules::Placement(data, 2), DrawRules::Place::NoPoints) << "no point: nothing placed";
    EXPECT_EQ(data.List[0].List, (std::vector<int>{5, -1, -1}));
    // With 5 points, 2 and 0 complete the row as {5, 2, 0} and leave 3. The extra press finds no
    // empty slot and costs nothing, so Count is still 3.
    data.Count = 5;
    DrawRules::Placement(data, 2);
    DrawRules::Placement(data, 0);
    EXPECT_EQ(DrawRules::Placement(data, 0), DrawRules::Place::Full);
    EXPECT_EQ(data.Count, 3);
    EXPECT_EQ(DrawRules::Buttons(data), (std::vector<int>{0, 2, 5})) << "the buttons never tell the order";
}

TEST(DrawRulesTest, AWrongRowKeepsOnlyItsExactSlotsInTheNextRow) {
    // Slots 0 and 2 match the code, hence the 2 below. Colours 4 and 1 are in the code but stand
    // in each other's slots, so they are dropped and can be placed again.
    DrawData data = Playing({3, 1, 6, 4}, {{3, 4, 6, 1}});
    EXPECT_EQ(DrawRules::GetRightCount(data), 2);
    EXPECT_FALSE(DrawRules::IsSolved(data));
    DrawRules::InsertRow(data);
    ASSERT_EQ(data.List.size(), 2u);
    EXPECT_EQ(data.List[1].List, (std::vector<int>{3, -1, 6, -1}));
    EXPECT_FALSE(DrawRules::InCurrentRow(data, 1));
    EXPECT_TRUE(DrawRules::InCurrentRow(data, 6));
}

TEST(DrawRulesTest, OpeningPaysASolvedRowOnceAndGivesAFullWrongRowAnEmptyOne) {
    const game::DrawConfigs configs = Levels(6);
    DrawData solved = Playing({2, 0, 1}, {{2, 0, 1}});
    const std::vector<CommodityItem> paid = DrawRules::Recover(solved, configs);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Count, 100);
    EXPECT_EQ(solved.Level, 1);
    EXPECT_TRUE(solved.Random.empty()) << "the next code is drawn later in the opening";
    EXPECT_TRUE(DrawRules::Recover(solved, configs).empty()) << "paid once";

    // Slot 0 holds the right 2 here, which InsertRow would have kept; Recover starts the new row
    // with three empty slots instead.
    DrawData wrong = Playing({2, 0, 1}, {{2, 1, 0}});
    EXPECT_TRUE(DrawRules::Recover(wrong, configs).empty());
    ASSERT_EQ(wrong.List.size(), 2u);
    EXPECT_EQ(wrong.List[1].List, (std::vector<int>{-1, -1, -1})) << "no slot carried over on this path";

    // A row with empty slots is still being played, so Recover adds nothing after it.
    DrawData halfway = Playing({2, 0, 1}, {{2, -1, -1}});
    DrawRules::Recover(halfway, configs);
    EXPECT_EQ(halfway.List.size(), 1u);
}

TEST(DrawRulesTest, SolvingPaysTheLevelAndTheLastPicturePaysTheFinalRewardOnce) {
    const game::DrawConfigs configs = Levels(2);
    DrawData data = Playing({2, 0, 1}, {{2, 0, 1}});
    // Level 1 is the last of two. Solving it pays 100 + 1 and moves Level to 2, the size of the
    // list, which is the state IsPictureDone and Finish look for.
    data.Level = 1;
    const std::vector<CommodityItem> level = DrawRules::Success(data, configs, Counter());
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].Count, 101);
    EXPECT_EQ(data.Level, 2);
    EXPECT_EQ(data.Random.size(), 3u) << "a new code after the last level too";
    EXPECT_TRUE(DrawRules::IsPictureDone(data, configs));
    const std::vector<CommodityItem> final = DrawRules::Finish(data, configs);
    ASSERT_EQ(final.size(), 1u);
    EXPECT_TRUE(data.IsFinish);
    EXPECT_TRUE(DrawRules::Finish(data, configs).empty());
    // With levels still to solve, Finish pays nothing and leaves IsFinish unset, so the reward can
    // still be had later.
    DrawData early;
    EXPECT_TRUE(DrawRules::Finish(early, configs).empty());
    EXPECT_FALSE(early.IsFinish);
}

TEST(DrawRulesTest, OrdersBelowTwoCandyAddNoPoint) {
    const struct {
        int candy, added;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 3}};
    // A default record starts with 4 points, hence the 4 in the sum. From two candy on, the listed
    // orders add one point less than their candy: 4 candy add 3 and make 7.
    for (const auto& c : cases) {
        DrawData data;
        DrawRules::Earn(data, DrawRules::OrderPoints(c.candy));
        EXPECT_EQ(data.Count, 4 + c.added) << "candy " << c.candy;
    }
}

TEST(DrawRulesTest, ThePackSellsVideosByGroupAndItsTwoPurchasesUnderTheirTags) {
    const struct {
        int group, videos;
    } groups[] = {{1, 2}, {2, 3}, {3, 5}, {4, 10}, {0, 2}, {7, 2}};
    // Groups 0 and 7 lie outside 1 to 4 and get the same 2 videos as group 1.
    for (const auto& g : groups) EXPECT_EQ(DrawRules::VideosADay(g.group), g.videos) << g.group;
    const auto two = DrawRules::Option(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].Type, CommodityType::Color);
    EXPECT_EQ(two[0].Count, 10);
    EXPECT_EQ(two[1].Type, CommodityType::Diamond);
    EXPECT_EQ(two[1].Count, 200);
    EXPECT_EQ(game::DrawPackPanel::Tag(3), "1021_1_3");
    ASSERT_EQ(DrawRules::Option(0).size(), 1u);
    EXPECT_EQ(DrawRules::Option(0)[0].Count, 1);
    EXPECT_EQ(DrawRules::Option(1)[1].Count, 100);
}

}  // namespace

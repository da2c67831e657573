/*
 * Checks the bingo rules as plain functions on a record, without a canvas or panels, and ends with
 * the shipped levels. The rules hand their results on through that record: points become balls, a
 * ball carries a number, marking a cell uses the ball and counts lines, and lines reach stages
 * that pay. Most functions take a flag telling whether the event's button is up, and with it down
 * the number of balls stays as it is. Tests that draw at random seed the generator first, so their
 * runs repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/data/BinggoData.h"
#include "engine/Random.h"
#include "events/binggo/BinggoConfigs.h"
#include "events/binggo/BinggoRules.h"
#include "support/EngineTest.h"

namespace {

using game::BinggoData;
using game::BinggoRules;
using game::CommodityItem;
using game::CommodityType;

TEST(BinggoRulesTest, PointsTurnIntoBallsAtTheRateOfTheBallsEarned) {
    struct Case {
        int ballCount, count, remainder, points;
        bool isBuy;
        int wantBallCount, wantRemainder, wantCount;
    };
    // The price of a ball depends on the balls earned so far and points kept from earlier count
    // toward it. At BallCount 11 a ball costs 40, so 10 kept and 30 new points buy one and leave
    // 0. At BallCount 1 it costs 30, so 65 points buy two and leave 5.
    const Case cases[] = {
        {1, 0, 1, 30, false, 2, 2, 0},    // a new record: 30 points, one ball
        {1, 0, 1, 65, false, 3, 3, 5},    // 65 at once: two balls, 5 left
        {10, 0, 0, 30, false, 11, 1, 0},  // the tenth ball still costs 30
        {11, 0, 0, 30, false, 11, 0, 30}, // from then on 40
        {11, 10, 0, 30, false, 12, 1, 0},
        {31, 0, 0, 40, false, 31, 0, 40}, // above 30 it is 50
        {31, 0, 0, 100, false, 33, 2, 0},
    };
    for (const Case& c : cases) {
        BinggoData data;
        data.BallCount = c.ballCount;
        data.Count = c.count;
        data.Remainder = c.remainder;
        BinggoRules::UpdateBinggoData(data, c.points, true);
        EXPECT_EQ(data.BallCount, c.wantBallCount) << c.ballCount << " +" << c.points;
        EXPECT_EQ(data.Remainder, c.wantRemainder) << c.ballCount << " +" << c.points;
        EXPECT_EQ(data.Count, c.wantCount) << c.ballCount << " +" << c.points;
    }
}

TEST(BinggoRulesTest, BoughtAndUsedBallsLeaveTheEarnedCountAloneAndNothingMovesWhileHidden) {
    BinggoData data;
    // A new record starts with one ball in hand and one earned, so 12 bought balls make 13. The
    // third argument marks them as bought and keeps BallCount at 1.
    BinggoRules::UpdateBinggoBall(data, 12, true, true);
    EXPECT_EQ(data.Remainder, 13);
    EXPECT_EQ(data.BallCount, 1);
    // A used ball is passed as -1 and not as bought, yet BallCount stays: spending a ball doesn't
    // take back that it was earned.
    BinggoRules::UpdateBinggoBall(data, -1, false, true);
    EXPECT_EQ(data.Remainder, 12);
    EXPECT_EQ(data.BallCount, 1);

    // The button is down: points still gather, the balls they make are dropped.
    BinggoRules::UpdateBinggoData(data, 65, false);
    EXPECT_EQ(data.Remainder, 12);
    EXPECT_EQ(data.BallCount, 1);
    // BallCount is still 1, so each ball costs 30. The 65 points pay for two balls that are
    // dropped, and 5 points remain.
    EXPECT_EQ(data.Count, 5);
    BinggoRules::UpdateBinggoBall(data, 3, true, false);
    EXPECT_EQ(data.Remainder, 12);
}

TEST(BinggoRulesTest, EachLevelDealsItsNumbersThreeTimesAndOneExtraAboveTheFirst) {
    struct Case {
        int level, cells, numbers;
        bool extra;
    };
    // Each number appears three times, and one appears a fourth time where the cells need it: 9 is
    // 3 x 3, 16 is 5 x 3 + 1 and 25 is 8 x 3 + 1. Level 5 shows that levels past the third keep
    // the 5 x 5 card.
    const Case cases[] = {{0, 9, 3, false}, {1, 16, 5, true}, {2, 25, 8, true}, {5, 25, 8, true}};
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        // A single deal could come out right by luck, so each level is dealt twenty times.
        for (int round = 0; round < 20; ++round) {
            BinggoData data;
            data.Level = c.level;
            BinggoRules::UpdateBinggoCheckboardData(data, true);
            ASSERT_EQ(static_cast<int>(data.Balls.size()), c.cells) << "level " << c.level;
            std::map<int, int> counts;
            for (const int n : data.Balls) ++counts[n];
            // The count of different numbers, together with the lowest and the highest, proves
            // that they run from 0 without a gap.
            EXPECT_EQ(static_cast<int>(counts.size()), c.numbers) << "level " << c.level;
            EXPECT_EQ(counts.begin()->first, 0);
            EXPECT_EQ(counts.rbegin()->first, c.numbers - 1);
            const int fours = static_cast<int>(std::count_if(counts.begin(), counts.end(), [](auto& e) { return e.second == 4; }));
            const int threes = static_cast<int>(std::count_if(counts.begin(), counts.end(), [](auto& e) { return e.second == 3; }));
            EXPECT_EQ(fours, c.extra ? 1 : 0) << "level " << c.level;
            // Fours and threes together make up all the numbers, so none can appear once, twice or
            // five times.
            EXPECT_EQ(threes, c.numbers - fours) << "level " << c.level;
            // The deal draws the first number, one that is on the card.
            EXPECT_TRUE(counts.count(data.BallType)) << "level " << c.level;
        }
    }
}

TEST(BinggoRulesTest, TheDrawIsWeightedByTheUnmarkedCellsAndStopsWhenAllAreMarked) {
    BinggoData data;
    // Cells 3 to 8 are marked, which leaves 3, 6 and 3 open. Number 3 has two open cells against
    // one, so about 4000 of the 6000 draws should be 3 and about 2000 should be 6.
    data.Balls = {3, 6, 3, 1, 1, 1, 0, 0, 0};
    data.Get = {3, 4, 5, 6, 7, 8};
    engine::Random::InitState(11);
    std::map<int, int> drawn;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) {
        // A ball that is waiting is never replaced, so without this reset the first draw would be
        // counted 6000 times.
        data.BallType = -1;
        BinggoRules::RandomBinggoBallType(data, true);
        ++drawn[data.BallType];
    }
    // Two keys also rule out a draw that left -1 behind. The size is checked before the lookups
    // below, because operator[] on a map adds a missing key.
    EXPECT_EQ(drawn.size(), 2u) << "only unmarked numbers are drawn";
    EXPECT_NEAR(static_cast<double>(drawn[3]) / drawn[6], 2.0, 0.2);

    data.BallType = 5;
    BinggoRules::RandomBinggoBallType(data, true);
    EXPECT_EQ(data.BallType, 5) << "a waiting ball is kept";
    data.BallType = -1;
    // With every cell marked there is nothing to weigh, and the record keeps -1, which stands for
    // no ball in hand.
    data.Get = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    BinggoRules::RandomBinggoBallType(data, true);
    EXPECT_EQ(data.BallType, -1);
}

TEST(BinggoRulesTest, AMarkCountsEveryLineItCompletes) {
    struct Case {
        int level;
        std::vector<int> marked;
        int cell;
        std::array<int, 4> lines;
    };
    // The four counts stand for row, column, main diagonal and anti-diagonal, in that order. Cell
    // 3 of the 4 x 4 card ends the column 3, 7, 11, 15 and the anti-diagonal 3, 6, 9, 12, which
    // gives {0, 1, 0, 1}.
    const Case cases[] = {
        // The centre of a 3 x 3 card closes its row and both diagonals.
        {0, {3, 5, 0, 8, 2, 6}, 4, {1, 0, 1, 1}},
        {0, {0, 1}, 2, {1, 0, 0, 0}},
        {0, {1, 7}, 4, {0, 1, 0, 0}},
        {0, {0, 1}, 5, {0, 0, 0, 0}},
        // A corner of a 4 x 4 card: its column and the anti-diagonal.
        {1, {7, 11, 15, 6, 9, 12}, 3, {0, 1, 0, 1}},
        // A cell off the diagonals never counts them, even with them full.
        {2, {0, 6, 12, 18, 24, 4, 8, 16, 20}, 7, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        BinggoData data;
        data.Level = c.level;
        const int n = BinggoRules::GridCount(c.level);
        // Zeros everywhere and a 0 in hand mean that the number never refuses a tap, so the cases
        // differ in their lines alone.
        data.Balls.assign(static_cast<size_t>(n * n), 0);
        data.Get = c.marked;
        data.BallType = 0;
        data.Remainder = 2;
        std::array<int, 4> lines{};
        ASSERT_TRUE(BinggoRules::Mark(data, c.cell, true, lines)) << c.cell;
        EXPECT_EQ(lines, c.lines) << "level " << c.level << " cell " << c.cell;
        int sum = 0;
        for (const int line : c.lines) sum += line;
        // The mark adds its own lines to the count and doesn't recount the card. In the last case
        // both diagonals are already full, yet the count stays 0.
        EXPECT_EQ(data.CompleteCount, sum);
        EXPECT_EQ(data.Get.back(), c.cell);
        EXPECT_EQ(data.Remainder, 1);
    }
}

TEST(BinggoRulesTest, AMarkNeedsTheNumberInHandOnAnUnmarkedCell) {
    BinggoData data;
    data.Balls = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    data.Get = {0};
    data.BallType = 1;
    // A copy taken before the refused marks, to show that they leave the marked cells and the
    // balls untouched.
    const BinggoData before = data;
    std::array<int, 4> lines{};
    EXPECT_FALSE(BinggoRules::Mark(data, 2, true, lines)) << "another number";
    EXPECT_FALSE(BinggoRules::Mark(data, 0, true, lines)) << "already marked";
    EXPECT_FALSE(BinggoRules::Mark(data, 9, true, lines)) << "off the card";
    EXPECT_FALSE(BinggoRules::Mark(data, -1, true, lines)) << "off the card";
    EXPECT_EQ(data.Get, before.Get);
    EXPECT_EQ(data.Remainder, before.Remainder);

    // With the button down a mark keeps its ball and draws nothing.
    ASSERT_TRUE(BinggoRules::Mark(data, 1, false, lines));
    EXPECT_EQ(data.Remainder, before.Remainder);
    EXPECT_EQ(data.BallType, -1);
}

TEST(BinggoRulesTest, TheClaimPaysEveryReachedStageOnceWithEqualGoodsSummed) {
    game::BinggoItemConfigs level;
    level.List.resize(3);
    level.List[0].Items = {{CommodityType::Gold, 0, 100}};
    level.List[1].Items = {{CommodityType::Gold, 0, 50}, {CommodityType::Piece, 110, 1}};
    level.List[2].Items = {{CommodityType::Piece, 110, 2}, {CommodityType::Piece, 120, 1}, {CommodityType::Gold, 0, 5}};
    struct Case {
        int completeCount;
        std::vector<int> paid;
        std::vector<CommodityItem> want;
        std::vector<int> wantPaid;
    };
    // A stage is reached when its index is below the count of lines. With 3 lines and stage 0
    // paid, stages 1 and 2 pay together: gold 50 + 5 = 55 and piece 110 1 + 2 = 3, while piece 120
    // stays a line of its own. Goods keep the order in which they first appear. Five lines against
    // three paid stages pay nothing more.
    const Case cases[] = {
        {1, {}, {{CommodityType::Gold, 0, 100}}, {0}},
        {3, {0}, {{CommodityType::Gold, 0, 55}, {CommodityType::Piece, 110, 3}, {CommodityType::Piece, 120, 1}}, {0, 1, 2}},
        {5, {0, 1, 2}, {}, {0, 1, 2}},
        {2, {1}, {{CommodityType::Gold, 0, 100}}, {1, 0}},  // a stage reached but left unpaid is paid later
    };
    for (const Case& c : cases) {
        BinggoData data;
        data.CompleteCount = c.completeCount;
        data.Reward = c.paid;
        const std::vector<CommodityItem> got = BinggoRules::GetReward(data, level);
        ASSERT_EQ(got.size(), c.want.size()) << c.completeCount;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Type, c.want[i].Type);
            EXPECT_EQ(got[i].ItemId, c.want[i].ItemId);
            EXPECT_EQ(got[i].Count, c.want[i].Count);
        }
        // Newly paid stages are added at the end, so the list keeps the order of payment and not
        // of the stages: {1} becomes {1, 0}.
        EXPECT_EQ(data.Reward, c.wantPaid);
    }
    // Summing has to work on copies. Adding into the level's own items would turn this 50 into 55
    // and overpay the next claim.
    EXPECT_EQ(level.List[1].Items[0].Count, 50) << "the configuration is never changed";
}

TEST(BinggoRulesTest, CellsStandAHundredApartAroundTheCardsCentre) {
    struct Case {
        int index, n;
        float x, y;
    };
    // Indices run row by row from the top left, with y pointing up. A cell lies (column - (n - 1)
    // / 2) x 100 from the centre, and its row likewise downward. For index 0 of 4 that is -1.5 x
    // 100 = -150 across and 150 up, so on an even card no cell sits on the centre.
    const Case cases[] = {{0, 3, -100, 100}, {4, 3, 0, 0}, {8, 3, 100, -100},
                          {0, 4, -150, 150}, {15, 4, 150, -150}, {0, 5, -200, 200}, {12, 5, 0, 0}, {24, 5, 200, -200}};
    for (const Case& c : cases) {
        const engine::Vec3 at = BinggoRules::CellPosition(c.index, c.n);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.index << " of " << c.n;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.index << " of " << c.n;
    }
}

// The shipped levels, read from the assets.
class BinggoShippedTest : public testing_support::EngineTest {};

TEST_F(BinggoShippedTest, TheLevelsHaveThreeOrFourStagesWithGoods) {
    const game::BinggoConfigs& configs = game::BinggoConfigs::Shipped();
    ASSERT_EQ(configs.Rows(), 5);
    EXPECT_EQ(configs.Level(0)->List.size(), 3u);
    // Level 5 is what the record holds once all five levels are done, so callers do meet this null
    // and have to handle it.
    EXPECT_EQ(configs.Level(5), nullptr);
    EXPECT_EQ(configs.Level(-1), nullptr);
    for (const auto& row : configs.Items) {
        EXPECT_GE(row.List.size(), 3u);
        EXPECT_LE(row.List.size(), 4u);
        // A stage without goods would be reached and marked as paid while giving the player
        // nothing.
        for (const auto& stage : row.List) EXPECT_FALSE(stage.Items.empty());
    }
    EXPECT_FALSE(configs.Reward.empty());
}

}  // namespace

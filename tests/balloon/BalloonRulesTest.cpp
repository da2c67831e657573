#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/data/BalloonData.h"
#include "engine/Random.h"
#include "events/balloon/BalloonConfigs.h"
#include "events/balloon/BalloonRules.h"

namespace {

using game::BalloonData;
using game::BalloonHit;
using game::BalloonItemData;
using game::BalloonRules;

// Spent energy turns into darts at 50 a dart, one a call at most, the rest kept.
TEST(BalloonRulesTest, SpentEnergyGivesOneDartPerFiftyAtMostOneACall) {
    struct Case {
        std::vector<int> spends;
        int darts;  // earned
        int count;  // left toward the next
    };
    const Case cases[] = {
        {{49}, 0, 49}, {{49, 1}, 1, 0}, {{120}, 1, 70}, {{120, 1}, 2, 21}, {{50, 50}, 2, 0}, {{0, -30}, 0, 0},
    };
    for (const Case& c : cases) {
        BalloonData data;
        for (const int spend : c.spends) BalloonRules::AddSpent(data, spend);
        EXPECT_EQ(data.DartsCount, 2 + c.darts) << c.spends.front() << " first, " << c.spends.size() << " spends";
        EXPECT_EQ(data.Count, c.count) << c.spends.front() << " first, " << c.spends.size() << " spends";
    }
}

// Seven balloons with two rewards on the 1080 x 1920 canvas: rows of 3, 3 and 1, each balloon
// within a third of its cell, one prize, rewards 0 and 1 once each, four empty, top row first.
TEST(BalloonRulesTest, ALayoutPutsEveryRewardAndThePrizeInRowsOfThreeSortedTopFirst) {
    constexpr float kW = 1080, kH = 1920;
    const float e = (kW - 100) / 3;
    const float c = (kH - 780) / 3;
    for (const uint32_t seed : {1u, 7u, 42u, 2024u}) {
        engine::Random::InitState(seed);
        const std::vector<BalloonItemData> list = BalloonRules::Layout(7, 3, {kW, kH});
        ASSERT_EQ(list.size(), 7u);
        int rows[3] = {0, 0, 0};
        std::vector<int> rewards;
        for (const BalloonItemData& b : list) {
            const int row = static_cast<int>(std::lround((kH / 2 - 480 - c / 2 - 90 - static_cast<float>(b.y)) / c));
            ASSERT_GE(row, 0);
            ASSERT_LT(row, 3);
            ++rows[row];
            const int column = static_cast<int>(std::lround((static_cast<float>(b.x) - (50 - kW / 2 + e / 2)) / e));
            EXPECT_LE(std::abs(static_cast<float>(b.x) - (50 - kW / 2 + e / 2 + e * static_cast<float>(column))), e / 3 + 1);
            EXPECT_GE(b.Type, 1);
            EXPECT_LE(b.Type, 3);
            EXPECT_GE(b.Pole, 1);
            EXPECT_LE(b.Pole, 3);
            EXPECT_FALSE(b.IsEvent);
            EXPECT_EQ(b.IsLast, b.Reward == 2);
            rewards.push_back(b.Reward);
        }
        EXPECT_EQ(rows[0], 3) << seed;
        EXPECT_EQ(rows[1], 3) << seed;
        EXPECT_EQ(rows[2], 1) << seed;
        std::sort(rewards.begin(), rewards.end());
        EXPECT_EQ(rewards, (std::vector<int>{-1, -1, -1, -1, 0, 1, 2})) << seed;
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const BalloonItemData& a, const BalloonItemData& b) {
            return a.y != b.y ? a.y > b.y : a.x > b.x;
        })) << seed;
    }
}

// A hit marks its balloon once; a dart of an ended level, or one at a balloon already hit or
// outside the wall, resolves nothing.
TEST(BalloonRulesTest, AHitResolvesOnceAndALateDartNothing) {
    BalloonData data;
    data.Level = 2;
    data.List.resize(3);
    data.List[0].Reward = 0;
    data.List[1].Reward = -1;
    data.List[2].Reward = 1;
    data.List[2].IsLast = true;
    struct Case {
        int level;
        int index;
        BalloonHit hit;
    };
    const Case cases[] = {
        {1, 0, BalloonHit::Gone},  {2, 0, BalloonHit::Reward}, {2, 0, BalloonHit::Gone},   {2, 1, BalloonHit::Empty},
        {2, 7, BalloonHit::Gone},  {2, -1, BalloonHit::Gone},  {2, 2, BalloonHit::Prize},
    };
    for (const Case& c : cases) EXPECT_EQ(BalloonRules::Hit(data, c.level, c.index), c.hit) << c.level << "/" << c.index;
    EXPECT_TRUE(data.List[0].IsEvent && data.List[1].IsEvent && data.List[2].IsEvent);
    BalloonRules::Finish(data);
    EXPECT_EQ(data.Level, 3);
    EXPECT_TRUE(data.List.empty());
    EXPECT_EQ(BalloonRules::Hit(data, 2, 0), BalloonHit::Gone) << "the old level's dart lands on nothing";
}

// The current row stops at the last; a row with too few balloons still gets its prize.
TEST(BalloonRulesTest, TheCurrentRowAndTheBalloonCountHoldForBadRows) {
    game::BalloonConfigs configs;
    EXPECT_EQ(BalloonRules::Current(configs, BalloonData{}), nullptr);
    configs.List.resize(2);
    configs.List[0].Count = 4;
    configs.List[1].Count = 1;
    configs.List[1].Items.resize(2);
    BalloonData data;
    data.Level = 5;
    EXPECT_EQ(BalloonRules::Current(configs, data), &configs.List[1]);
    EXPECT_TRUE(BalloonRules::AllLevelsDone(configs, data));
    EXPECT_EQ(BalloonRules::BalloonCount(configs.List[0]), 4);
    EXPECT_EQ(BalloonRules::BalloonCount(configs.List[1]), 3);
}

// The shipped levels hold together: 4 to 9 balloons, room for every reward and the prize, one
// darts reward each, a prize and a final reward.
TEST(BalloonRulesTest, TheShippedLevelsHoldTogether) {
    const game::BalloonConfigs& configs = game::BalloonConfigs::Shipped();
    ASSERT_GE(configs.Rows(), 5);
    EXPECT_FALSE(configs.Reward.empty());
    for (const game::BalloonItemConfigs& row : configs.List) {
        EXPECT_GE(row.Count, 4);
        EXPECT_LE(row.Count, 9);
        EXPECT_GE(row.Count, static_cast<int>(row.Items.size()) + 1);
        EXPECT_EQ(std::count_if(row.Items.begin(), row.Items.end(), [](const auto& i) { return i.Type == game::CommodityType::Darts; }), 1);
        EXPECT_FALSE(row.Last.empty());
    }
}

}  // namespace

/*
 * Checks the rules behind the pass, the snowball shop and the packs, using small tables and
 * records built by hand. The pass track turns a progress total into level, texts and line stops;
 * the reward functions turn the same total, the VIP flag and the claimed list into goods. Claiming
 * and buying change the record they are given, so those tests run their calls in a fixed order and
 * check the record after them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/MonopolyData.h"
#include "events/monopoly/MonopolyPackPanel.h"
#include "events/monopoly/MonopolyPassRewards.h"
#include "events/monopoly/MonopolyPassTrack.h"
#include "events/monopoly/MonopolyShopRules.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::FeierPassItemConfigs;
using game::MonopolyPassRewards;
using game::MonopolyPassTrack;
using game::MonopolyShopRules;
using T = CommodityType;

// Fills in just the count of each row, which is all the track geometry needs; both reward lists
// stay empty.
std::vector<FeierPassItemConfigs> Counts(std::vector<int> counts) {
    std::vector<FeierPassItemConfigs> rows;
    for (const int c : counts) rows.push_back({0, c, {}, {}});
    return rows;
}

TEST(MonopolyPassTrackTest, TheLevelTextsAndStopsFollowTheSummedCounts) {
    const auto rows = Counts({10, 20, 30});
    const MonopolyPassTrack track(rows);
    struct Case {
        int snow;
        int level;
        const char* progress;
        int levelText;
        std::vector<float> distance;
        float top;
    };
    // The counts sum to 10, 30 and 60, so 35 has reached row 1 and stands 5 into the next 30.
    // Stops lie at 120, then 210 further per row, and the part stop adds 210 * 5 / 30 = 35 to 330,
    // giving 365. Below the first count the stop is 210 * 5 / 10 = 105. Level is a row index, -1
    // when none is reached, and its text is one higher.
    const Case cases[] = {
        {35, 1, "5/30", 2, {120, 330, 365}, 208.0f * 5 / 30},
        {5, -1, "5/10", 0, {105}, 104},
        {0, -1, "0/10", 0, {0}, 0},
        {10, 0, "0/20", 1, {120, 120}, 0},
        {60, 2, "30/30", 3, {120, 330, 540}, 208},  // complete: no partial stop
        {99, 2, "30/30", 3, {120, 330, 540}, 208},
    };
    for (const Case& c : cases) {
        const MonopolyPassTrack::Progress p = track.At(c.snow);
        EXPECT_EQ(p.level, c.level) << c.snow;
        EXPECT_EQ(p.progressText, c.progress) << c.snow;
        EXPECT_EQ(p.levelText, c.levelText) << c.snow;
        // Exact comparison works because these stops are whole numbers; the width 208 * 5 / 30 is
        // not, so it gets a tolerance.
        EXPECT_EQ(p.distance, c.distance) << c.snow;
        EXPECT_FLOAT_EQ(p.topWidth, c.top) << c.snow;
    }
}

// The line starts where it stood last time: at the last stop for a reached level, 90 short of
// the single stop below the first count, full once complete.
TEST(MonopolyPassTrackTest, TheLineStartsAtTheOldPoints) {
    const auto rows = Counts({10, 20, 30});
    const MonopolyPassTrack track(rows);
    EXPECT_FLOAT_EQ(track.OldHeight(35), track.At(35).distance.back());
    EXPECT_FLOAT_EQ(track.OldHeight(5), 105 - 90);
    EXPECT_FLOAT_EQ(track.OldHeight(60), track.LineHeight());
    EXPECT_FLOAT_EQ(track.LineHeight(), 540);
    EXPECT_EQ(MonopolyPassTrack(Counts({})).At(0).level, -1) << "no rows is no crash";
}

// Every row costs 10, so a progress of 35 reaches rows 0 to 2 and 20 reaches rows 0 and 1. Claims
// use the row's index from 0, not the first column, which starts at 1.
std::vector<FeierPassItemConfigs> Rewards() {
    return {
        {1, 10, {{T::Gold, 0, 50}, {T::Sieve, 0, 2}}, {{T::Diamond, 0, 5}, {T::Piece, 101, 1}}},
        {2, 10, {{T::Gold, 0, 70}}, {{T::Diamond, 0, 10}, {T::Snowball, 0, 300}}},
        {3, 10, {{T::Energy, 0, 20}, {T::Piece, 101, 1}}, {{T::Diamond, 0, 15}}},
        {4, 10, {{T::Gold, 0, 90}}, {{T::Diamond, 0, 20}, {T::Piece, 102, 1}}},
    };
}

// Order counts as well as content, because merged rewards must keep the order of first appearance.
// The size check comes first so that the loop cannot read past the shorter list.
bool Same(const std::vector<CommodityItem>& a, const std::vector<CommodityItem>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Type != b[i].Type || a[i].ItemId != b[i].ItemId || a[i].Count != b[i].Count) return false;
    return true;
}

// At the end, VIP, rows 0 to 2 reached, row 1's free reward claimed: the free rewards of rows 0
// and 2 and the VIP ones of 0 to 2, equal kinds summed in order of first appearance, without
// dice or snowballs.
TEST(MonopolyPassRewardsTest, WhatIsOwedMergesTheUnclaimedReachedRewards) {
    const auto rows = Rewards();
    game::MonopolyData data;
    data.Snow = 35;
    data.IsVip = true;
    data.PassReward = {1};
    const std::vector<CommodityItem> owed = MonopolyPassRewards::Owed(rows, data);
    // The expected order shows the walk: row by row, free before VIP, so diamonds come ahead of
    // row 2's energy. Diamonds add up to 5 + 10 + 15 = 30 and the piece comes from row 0's VIP
    // side and row 2's free side.
    EXPECT_TRUE(Same(owed, {{T::Gold, 0, 50}, {T::Diamond, 0, 30}, {T::Piece, 101, 2}, {T::Energy, 0, 20}}));

    data.IsVip = false;
    EXPECT_TRUE(Same(MonopolyPassRewards::Owed(rows, data), {{T::Gold, 0, 50}, {T::Energy, 0, 20}, {T::Piece, 101, 1}}));
}

TEST(MonopolyPassRewardsTest, TheOfferListsReachedRowsAfterTheEndAndEveryRowDuringIt) {
    const auto rows = Rewards();
    game::MonopolyData data;
    data.Snow = 20;  // rows 0 and 1
    // The player is not VIP, yet the VIP rewards are listed, since this is what buying would
    // bring: 5 + 10 diamonds for two rows, and 50 when all four count.
    EXPECT_TRUE(Same(MonopolyPassRewards::Offer(rows, data, false), {{T::Diamond, 0, 15}, {T::Piece, 101, 1}}));
    EXPECT_TRUE(Same(MonopolyPassRewards::Offer(rows, data, true),
                     {{T::Diamond, 0, 50}, {T::Piece, 101, 1}, {T::Piece, 102, 1}}));
    // With nothing but dice and snowballs to offer, the list is empty.
    const std::vector<FeierPassItemConfigs> diceOnly{{1, 10, {}, {{T::Sieve, 0, 3}, {T::Snowball, 0, 100}}}};
    EXPECT_TRUE(MonopolyPassRewards::Offer(diceOnly, data, true).empty());
}

// Claiming records every paid row (i free, i + 100 VIP), so a second claim pays nothing.
TEST(MonopolyPassRewardsTest, AClaimRecordsItsRowsSoTheNextPaysNothing) {
    const auto rows = Rewards();
    game::MonopolyData data;
    data.Snow = 20;
    data.IsVip = true;
    // Row 0's VIP reward is already taken, so its 5 diamonds and piece are missing from the claim;
    // gold is 50 + 70 and the 10 diamonds are row 1's.
    data.PassReward = {100};
    EXPECT_TRUE(Same(MonopolyPassRewards::Claim(rows, data), {{T::Gold, 0, 120}, {T::Diamond, 0, 10}}));
    EXPECT_EQ(data.PassReward, (std::vector<int>{100, 0, 1, 101}));
    EXPECT_TRUE(MonopolyPassRewards::Claim(rows, data).empty());
    // The second claim must not append ids again either.
    EXPECT_EQ(data.PassReward.size(), 4u);
}

game::MonopolyConfigs Stages(int count) {
    game::MonopolyConfigs configs;
    for (int k = 0; k < count; ++k) configs.List.push_back({k, 0, {{T::Gold, 0, 1}}, {10}, {}});
    return configs;
}

TEST(MonopolyShopRulesTest, RowsLinesAndCellsLayOutByTheGoods) {
    // The results agree with the larger of the stage count and the current stage plus 2: 5 against
    // 2, 6 + 2 = 8, and 0 + 2 = 2.
    EXPECT_EQ(MonopolyShopRules::RowCount(Stages(5), 0), 5);
    EXPECT_EQ(MonopolyShopRules::RowCount(Stages(5), 6), 8);
    EXPECT_EQ(MonopolyShopRules::RowCount(Stages(1), 0), 2) << "a locked row follows the current stage";

    game::MonopolyItemConfigs four;
    four.Reward.resize(4);
    EXPECT_EQ(MonopolyShopRules::Lines(four), 2);
    EXPECT_FLOAT_EQ(MonopolyShopRules::BgSize(four).y, 606);
    const float height = MonopolyShopRules::ContentSize(four).y;
    // Goods stand two to a line, so index 3 is on the second line. That line has index 2 at 208
    // and index 3 at -208, so it fills from right to left.
    const engine::Vec3 fourth = MonopolyShopRules::CellPosition(3, height);
    EXPECT_FLOAT_EQ(fourth.x, -208);
    EXPECT_FLOAT_EQ(fourth.y, 266 - 266 - 133);
    EXPECT_FLOAT_EQ(MonopolyShopRules::CellPosition(2, height).x, 208);
}

TEST(MonopolyShopRulesTest, PayingTakesThePriceAndRecordsTheGoodOfItsStage) {
    game::MonopolyItemConfigs stage{3, 0, {{T::Gold, 0, 1}, {T::Diamond, 0, 2}}, {100, 500}, {}};
    game::MonopolyData data;
    data.Point = 3;
    data.Snowball = 400;
    // The good at 500 is beyond the 400 held; a refused purchase must leave the balance as it was.
    EXPECT_EQ(MonopolyShopRules::Pay(data, &stage, 3, 1), MonopolyShopRules::Buy::Short);
    EXPECT_EQ(data.Snowball, 400);
    EXPECT_EQ(MonopolyShopRules::Pay(data, &stage, 3, 5), MonopolyShopRules::Buy::Missing);
    EXPECT_EQ(MonopolyShopRules::Pay(data, &stage, 3, 0), MonopolyShopRules::Buy::Bought);
    EXPECT_EQ(data.Snowball, 300);
    // A purchase is stored as stage * 100 + good, so good 0 of stage 3 is 300. That it equals the
    // remaining balance is chance.
    EXPECT_EQ(data.Exchange, std::vector<int>{300});
    EXPECT_FALSE(MonopolyShopRules::StageComplete(data, stage, 3));
    // Exactly the price is enough, and it leaves a balance of 0.
    data.Snowball = 500;
    MonopolyShopRules::Pay(data, &stage, 3, 1);
    EXPECT_TRUE(MonopolyShopRules::StageComplete(data, stage, 3));
    // With 0 snowballs left, a price of 1 cannot be paid and a price of 0 can, which gives the two
    // colours.
    EXPECT_EQ(MonopolyShopRules::PriceColor(data, 1).r, 140 / 255.0f);
    EXPECT_EQ(MonopolyShopRules::PriceColor(data, 0).r, 30 / 255.0f);
}

TEST(MonopolyPackTest, EachPackHoldsItsGoods) {
    struct Case {
        int pack;
        int dice, diamonds, energy, pieces;
    };
    const Case cases[] = {{1, 6, 100, 0, 0}, {2, 10, 150, 100, 0}, {3, 18, 300, 250, 1}, {4, 34, 550, 350, 1}};
    for (const Case& c : cases) {
        int dice = 0, diamonds = 0, energy = 0, pieces = 0;
        // Amounts are summed per kind, so the order of goods is free. A piece with an id other
        // than 119 is not counted and would fail packs 3 and 4.
        for (const CommodityItem& good : game::MonopolyPackPanel::Contents(c.pack)) {
            if (good.Type == T::Sieve) dice += good.Count;
            if (good.Type == T::Diamond) diamonds += good.Count;
            if (good.Type == T::Energy) energy += good.Count;
            if (good.Type == T::Piece && good.ItemId == 119) pieces += good.Count;
        }
        EXPECT_EQ(dice, c.dice) << c.pack;
        EXPECT_EQ(diamonds, c.diamonds) << c.pack;
        EXPECT_EQ(energy, c.energy) << c.pack;
        EXPECT_EQ(pieces, c.pieces) << c.pack;
    }
    // Packs run from 1 to 4; a number past them yields no goods.
    EXPECT_TRUE(game::MonopolyPackPanel::Contents(5).empty());
}

}  // namespace

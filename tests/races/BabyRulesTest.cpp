/*
 * These tests check the baby track's rules on plain BabyData records, without starting a game.
 * TrackOf flattens a baby's sections into one price list, which BuyStep, SectionDue and Complete
 * then read. The player's steps come from BuyStep, while the partner's are queued by Schedule and
 * taken over by ApplyDue once their time has come. Both ways of stepping add to the same Get list,
 * so a section can be finished by either. The last test adds up the goods of one shipped pack.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/BabyData.h"
#include "events/races/baby/BabyPickPanel.h"
#include "events/races/baby/BabyRules.h"

namespace {

using game::BabyData;
using game::BabyRules;
using game::CommodityItem;
using game::CommodityType;

// One baby of two sections: steps of 2, 2 and 3 tokens, then 4 and 4.
game::BabyConfigs OneBaby() {
    game::BabyConfigs configs;
    game::BabyItemConfigs baby;
    baby.List.push_back({{2, 2, 3}, {CommodityItem{CommodityType::Gold, 0, 50}}});
    baby.List.push_back({{4, 4}, {CommodityItem{CommodityType::Diamond, 0, 5}}});
    configs.List.push_back(baby);
    return configs;
}

// The first argument is the draw, and 0.1 itself still pays. The flag doubles a payment from 1 to
// 2 but does not widen the range, as 0.11 pays nothing even with it set.
TEST(BabyRulesTest, AProducerOutputPaysATokenAtOrBelowOneInTen) {
    EXPECT_EQ(BabyRules::Tokens(0.1f, false), 1);
    EXPECT_EQ(BabyRules::Tokens(0.1f, true), 2);
    EXPECT_EQ(BabyRules::Tokens(0.0f, false), 1);
    EXPECT_EQ(BabyRules::Tokens(0.11f, true), 0);
}

TEST(BabyRulesTest, StepsAreBoughtInOrderWithEnoughTokens) {
    const auto track = BabyRules::TrackOf(OneBaby(), 0);
    EXPECT_EQ(track.prices, (std::vector<int>{2, 2, 3, 4, 4}));
    // Each end is the number of steps up to and including that section: 3 steps, then 3 + 2 = 5.
    EXPECT_EQ(track.ends, (std::vector<int>{3, 5}));
    struct Case {
        int tokens;
        std::vector<int> taken;
        int index;
        BabyRules::Buy result;
        int tokensAfter;
    };
    // Two steps are taken, so index 2 is next and costs 3, leaving 10 - 3 = 7. In the last case
    // index 5 does equal the number of steps taken, but the track has only five prices, so it is
    // refused as well. A refusal leaves tokens and steps unchanged.
    for (const Case& c : std::vector<Case>{{10, {0, 1}, 2, BabyRules::Buy::Bought, 7},   // the next step
                                           {10, {0, 1}, 3, BabyRules::Buy::NotNext, 10},  // one past it: the toast
                                           {10, {0, 1}, 1, BabyRules::Buy::NotNext, 10},  // taken already
                                           {2, {0, 1}, 2, BabyRules::Buy::TooFew, 2},     // the shop opens
                                           {8, {0, 1, 2, 3, 4}, 5, BabyRules::Buy::NotNext, 8}}) {
        BabyData data;
        data.Count = c.tokens;
        data.Get = c.taken;
        EXPECT_EQ(BabyRules::BuyStep(data, track, c.index), c.result) << c.index;
        EXPECT_EQ(data.Count, c.tokensAfter) << c.index;
        EXPECT_EQ(data.Get.size(), c.taken.size() + (c.result == BabyRules::Buy::Bought ? 1 : 0)) << c.index;
    }
}

TEST(BabyRulesTest, DueMovesApplyInTimeOrderAndAMovePastTheLastStepCompletesTheBaby) {
    const auto track = BabyRules::TrackOf(OneBaby(), 0);
    BabyData data;
    data.Get = {0};
    BabyRules::Schedule(data, 1000, 3, 120);  // two steps, two hours on
    BabyRules::Schedule(data, 1000, 0, 5);    // one step, 5 minutes on: sorts first
    BabyRules::Schedule(data, 1000, 1, 5);    // the bucket's smallest delay is 30 minutes
    BabyRules::Schedule(data, 1000, 1, 30);   // due with the one before
    // Delays are in minutes and times in seconds: 1000 + 5 * 60 = 1300, 1000 + 30 * 60 = 2800 and
    // 1000 + 120 * 60 = 8200. Times and Counts run in parallel, so a sorted insert must move both.
    EXPECT_EQ(data.Times, (std::vector<int>{1300, 2800, 2800, 8200}));
    EXPECT_EQ(data.Counts, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(BabyRules::ApplyDue(data, 1299), 0);
    // The result counts steps, not moves: three moves of one step give 3 here, and the single move
    // at 8200 gives 2.
    EXPECT_EQ(BabyRules::ApplyDue(data, 2800), 3) << "every due move, equal times both";
    EXPECT_EQ(data.Other, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(BabyRules::SectionDue(data, track), 0);
    EXPECT_FALSE(BabyRules::Complete(data, track));
    EXPECT_EQ(BabyRules::ApplyDue(data, 8200), 2);
    // Get held four steps, and the last move adds two more although only one was left. Complete
    // depends on this extra entry being kept.
    EXPECT_EQ(data.Get.size(), 6u) << "one past the last step";
    EXPECT_TRUE(BabyRules::Complete(data, track));
    data.Reward = {0};
    EXPECT_EQ(BabyRules::SectionDue(data, track), 1);
    EXPECT_EQ(BabyRules::ApplyDue(data, 99999), 0) << "an applied move applies once";

    // This move is due at 8200 + 3000 * 60 = 188200, well before the 999999 asked for below, so
    // only NextLevel can have removed it.
    BabyRules::Schedule(data, 8200, 7, 3000);
    BabyRules::NextLevel(data);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(BabyRules::ApplyDue(data, 999999), 0) << "the finished baby's moves never reach the next";
    EXPECT_TRUE(data.Get.empty());
    EXPECT_TRUE(data.Reward.empty());
    EXPECT_EQ(data.PlayerHead, -1);
}

TEST(BabyRulesTest, ARestoredRecordDropsMovesItsListsCannotHold) {
    struct Case {
        std::vector<int> times, counts, applied;
        std::vector<int> timesAfter, countsAfter, appliedAfter;
    };
    // The lists are cut to the shorter length, and applied indexes that are out of range or
    // repeated are dropped. Times out of order empty all three lists, because the pairing and the
    // order can no longer be relied on.
    for (const Case& c : std::vector<Case>{
             {{10, 20}, {1, 2}, {0}, {10, 20}, {1, 2}, {0}},       // sound
             {{10, 20, 30}, {1, 2}, {0}, {10, 20}, {1, 2}, {0}},   // a time without its steps
             {{10}, {1, 2}, {}, {10}, {1}, {}},                    // steps without their time
             {{10, 20}, {1, 1}, {0, 5, 0, -1}, {10, 20}, {1, 1}, {0}},  // applied moves past the list, twice
             {{20, 10}, {1, 1}, {0}, {}, {}, {}},                  // out of order
         }) {
        BabyData data;
        data.Times = c.times;
        data.Counts = c.counts;
        data.GetTimes = c.applied;
        BabyRules::Sanitize(data);
        EXPECT_EQ(data.Times, c.timesAfter);
        EXPECT_EQ(data.Counts, c.countsAfter);
        EXPECT_EQ(data.GetTimes, c.appliedAfter);
        BabyRules::ApplyDue(data, 100);  // reads only what the lists hold
    }
}

TEST(BabyRulesTest, TheLargestPackPaysEveryGood) {
    const auto& goods = game::BabyPickPanel::Shipped();
    const auto range = game::EventPackPanel::PackRange(3);
    int tokens = 0, diamonds = 0, energy = 0;
    std::vector<int> items;
    // The range is half open: range[1] is the first good after the pack.
    for (int k = range[0]; k < range[1]; ++k) {
        const CommodityItem& good = goods[static_cast<size_t>(k)];
        if (good.Type == CommodityType::Baby) tokens += good.Count;
        if (good.Type == CommodityType::Diamond) diamonds += good.Count;
        if (good.Type == CommodityType::Energy) energy += good.Count;
        if (good.Type == CommodityType::Piece) items.push_back(good.ItemId);
    }
    EXPECT_EQ(tokens, 70);
    EXPECT_EQ(diamonds, 510);
    EXPECT_EQ(energy, 400);
    EXPECT_EQ(items, (std::vector<int>{119}));
}

}  // namespace

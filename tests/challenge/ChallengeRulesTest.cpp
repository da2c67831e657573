/*
 * Checks the tier arithmetic of ChallengeRules with literal inputs and expected values, without
 * booting the game. Level supplies a three-tier configuration and Record a player's points,
 * received tiers and payment flag; both go into static rule functions whose results are compared
 * with tables or single values. Each test builds its own data, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ChallengeConfigs.h"
#include "core/data/ChallengeData.h"
#include "events/challenge/ChallengeRules.h"

namespace {

using game::ChallengeRules;
using game::CommodityItem;
using game::CommodityType;
using S = ChallengeRules::TierState;

// Targets and rewards share this shape, so one helper builds both; a target keeps its threshold in
// the item's Count.
game::ChallengeItemData Entry(CommodityType type, int item, int count) { return {{CommodityItem{type, item, count}}}; }

// Targets 100, 200, 300; tiers 0 and 2 pay the same item.
game::ChallengeItemConfigs Level() {
    game::ChallengeItemConfigs row;
    row.PriceId = 3;
    for (const int target : {100, 200, 300}) row.Target.push_back(Entry(CommodityType::Gold, 0, target));
    // The counts 1, 2 and 3 differ so that the merged item 120 (1 + 3 = 4) and the total (6)
    // cannot be mistaken for a single tier's pay.
    row.Reward = {Entry(CommodityType::Piece, 120, 1), Entry(CommodityType::Piece, 110, 2), Entry(CommodityType::Piece, 120, 3)};
    return row;
}

game::ChallengeData Record(int count, std::vector<int> got = {}, bool paid = true) {
    game::ChallengeData d;
    d.Count = count;
    d.Get = std::move(got);
    d.IsPay = paid;
    return d;
}

TEST(ChallengeRulesTest, StatesTheRedDotAndTheCompleteCheckFollowThePointsAndTheReceivedTiers) {
    struct Case {
        int count;
        std::vector<int> got;
        std::vector<S> states;
        int tip;
        bool complete;
    } cases[] = {
        {0, {}, {S::InProgress, S::InProgress, S::InProgress}, 0, false},
        {99, {}, {S::InProgress, S::InProgress, S::InProgress}, 0, false},
        {100, {}, {S::Receivable, S::InProgress, S::InProgress}, 1, false},
        {250, {0}, {S::Received, S::Receivable, S::InProgress}, 1, false},
        {300, {}, {S::Receivable, S::Receivable, S::Receivable}, 3, true},
        {300, {0, 1, 2}, {S::Received, S::Received, S::Received}, 0, true},
        // A tier received before its target (an older level's index) still counts as in progress.
        {150, {1}, {S::Receivable, S::InProgress, S::InProgress}, 1, false},
    };
    const auto row = Level();
    for (const Case& c : cases) {
        // Unpaid on purpose: the expected states, tip and completion must come from points and
        // received tiers alone.
        const auto data = Record(c.count, c.got, false);
        std::vector<S> states;
        for (int i = 0; i < ChallengeRules::Tiers(row); ++i) states.push_back(ChallengeRules::State(row, data, i));
        EXPECT_EQ(states, c.states) << c.count;
        EXPECT_EQ(ChallengeRules::Tip(row, data), c.tip) << "unpaid tiers count too; points " << c.count;
        EXPECT_EQ(ChallengeRules::Complete(row, data), c.complete) << c.count;
    }
}

TEST(ChallengeRulesTest, RowsGoReceivableFirstThenInProgressThenReceivedKeepingTheirOrder) {
    struct Case {
        std::vector<S> states;
        // Entry i is the place of tier i on screen, not the tier shown at place i. For Received,
        // Receivable, InProgress the display order is tiers 1, 2, 0, so the positions read 2, 0,
        // 1.
        std::vector<int> positions;
    } cases[] = {
        {{S::Receivable, S::InProgress, S::Received}, {0, 1, 2}},
        {{S::Received, S::Receivable, S::InProgress}, {2, 0, 1}},
        {{S::InProgress, S::Received, S::Receivable, S::Receivable, S::InProgress}, {2, 4, 0, 1, 3}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChallengeRules::Order(c.states), c.positions);
}

TEST(ChallengeRulesTest, TheEndListSumsTiersOfOneItemAndSkipsWhatWasReceived) {
    const auto row = Level();
    const auto all = ChallengeRules::EndList(row, Record(300));
    ASSERT_EQ(all.size(), 2u) << "tiers 0 and 2 pay item 120: one entry";
    EXPECT_EQ(all[0].ItemId, 120);
    EXPECT_EQ(all[0].Count, 4);
    EXPECT_EQ(all[1].ItemId, 110);
    // Owed gives tier indices in ascending order; 300 points reach all three, and tier 1 drops out
    // as received.
    EXPECT_EQ(ChallengeRules::Owed(row, Record(300, {1})), (std::vector<int>{0, 2}));
    EXPECT_EQ(ChallengeRules::EndList(row, Record(300, {0, 1, 2})).size(), 0u);
    EXPECT_EQ(row.Reward[0].Items[0].Count, 1) << "the configuration stays as it was";
    EXPECT_EQ(ChallengeRules::TotalReward(row), 6);
}

TEST(ChallengeRulesTest, ALevelWithShortOrEmptyListsHasOnlyItsWholeTiersAndNoLevelRowIsNull) {
    auto row = Level();
    // Three targets against two rewards leave two tiers, the shorter list deciding. Clearing the
    // items of target 1 keeps that tier in the count but gives it no threshold, so even 1000
    // points leave it in progress.
    row.Reward.pop_back();
    row.Target[1].Items.clear();
    EXPECT_EQ(ChallengeRules::Tiers(row), 2);
    EXPECT_EQ(ChallengeRules::Target(row, 1), nullptr);
    EXPECT_EQ(ChallengeRules::State(row, Record(1000), 1), S::InProgress) << "a tier without a target is never reached";
    EXPECT_EQ(ChallengeRules::Owed(row, Record(1000)), (std::vector<int>{0}));
    game::ChallengeConfigs configs;
    // With one level in the list only index 0 exists; the loop tries below it, just past it and
    // far past it.
    configs.List = {Level()};
    auto data = Record(0);
    for (const int level : {-1, 1, 5}) {
        data.Level = level;
        EXPECT_EQ(ChallengeRules::Row(configs, data), nullptr) << level;
    }
}

}  // namespace

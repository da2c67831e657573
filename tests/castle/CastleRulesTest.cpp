/*
 * Checks Castle's rules on plain records, without booting the game. A deal fills Configs from a
 * pool, Feed raises a task's Count, and TakeClaim turns the steps reached into points on the
 * record's own Count, which then decides the track rows reached and what the end pays. Received
 * marks what a task has already paid, as Normal and Vip do for the track rows, so the tests set
 * these by hand to start from the state they need.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/data/CastleData.h"
#include "events/castle/CastleConfigs.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleRules.h"

namespace {

using game::CastleConfigData;
using game::CastleData;
using game::CastleRules;
using game::PieceType;

// Received has two meanings. For a step task it lists the indexes into List already claimed, so
// {0, 1} means two steps gone. For CastleMerge it holds one number, the cycles claimed, so {2}
// with List {100} means 200 merges paid.
CastleConfigData Task(PieceType type, int count, std::vector<int> list, std::vector<int> received = {}) {
    CastleConfigData task;
    task.Type = type;
    task.Count = count;
    task.List = std::move(list);
    task.Received = std::move(received);
    return task;
}

// Order and coin tasks have two rows each, so a test can tell which one was drawn. No kind has
// three rows: a draw out of 3 can then only be the choice of the currency left out.
game::CastleConfigs Pool() {
    game::CastleConfigs pool;
    auto row = [&](PieceType t, std::vector<int> l) { pool.List.push_back({t, std::move(l)}); };
    row(PieceType::CastleTask, {3, 6, 10});
    row(PieceType::CastleTask, {2, 5, 8});
    row(PieceType::Coin, {300, 900, 2000});
    row(PieceType::Coin, {200, 600, 1500});
    row(PieceType::Gem, {10, 30, 60});
    row(PieceType::Energy, {50, 150, 300});
    row(PieceType::CastleMerge, {100});
    return pool;
}

std::vector<PieceType> Kinds(const CastleData& data) {
    std::vector<PieceType> kinds;
    for (const CastleConfigData& t : data.Configs) kinds.push_back(t.Type);
    return kinds;
}

game::CommodityItem Item(game::CommodityType type, int count) {
    game::CommodityItem item;
    item.Type = type;
    item.Count = count;
    return item;
}

TEST(CastleRulesTest, ADealIsTheOrderTaskTwoCurrenciesAscendingAndTheMergeTaskKeepingItsCycles) {
    struct Case {
        int dropped;
        std::vector<PieceType> kinds;
    };
    const Case cases[] = {
        {0, {PieceType::CastleTask, PieceType::Gem, PieceType::Energy, PieceType::CastleMerge}},
        {1, {PieceType::CastleTask, PieceType::Coin, PieceType::Energy, PieceType::CastleMerge}},
        {2, {PieceType::CastleTask, PieceType::Coin, PieceType::Gem, PieceType::CastleMerge}},
    };
    for (const Case& c : cases) {
        CastleData data;
        data.IsRefreshData = true;
        // The old coin task must go, with its 5000, while the merge task carries over its 250 and
        // its 2 cycles. The order task's draw is out of 2 and returns 1, which is the row {2, 5,
        // 8}.
        data.Configs = {Task(PieceType::Coin, 5000, {300}, {0}), Task(PieceType::CastleMerge, 250, {100}, {2})};
        // Every draw takes the last row of its kind, except the kind left out.
        CastleRules::Deal(data, Pool(), [&](int n) { return n == 3 ? c.dropped : n - 1; });
        EXPECT_EQ(Kinds(data), c.kinds) << "dropped " << c.dropped;
        EXPECT_FALSE(data.IsRefreshData);
        EXPECT_EQ(data.Configs.front().List, (std::vector<int>{2, 5, 8}));
        EXPECT_EQ(data.Configs[1].Count, 0) << "the step tasks start over";
        const CastleConfigData& merge = data.Configs.back();
        EXPECT_EQ(merge.Count, 250);
        EXPECT_EQ(merge.Received, (std::vector<int>{2}));
        EXPECT_FALSE(CastleRules::Claimable(data)) << "250 merges with two cycles claimed: nothing until 300";
    }
}

TEST(CastleRulesTest, APoolWithoutAKindLeavesThatTaskOutAndAFirstDealStartsTheMergesAtZero) {
    game::CastleConfigs pool;
    pool.List.push_back({PieceType::Coin, {300}});
    CastleData data;
    CastleRules::Deal(data, pool, [](int) { return 1; });
    // The merge task is dealt although this pool has no row of its kind, and its Received starts
    // as a single 0, not as an empty list.
    EXPECT_EQ(Kinds(data), (std::vector<PieceType>{PieceType::Coin, PieceType::CastleMerge}));
    EXPECT_EQ(data.Configs.back().Count, 0);
    EXPECT_EQ(data.Configs.back().Received, (std::vector<int>{0}));
}

TEST(CastleRulesTest, TheFeedCountsOnlyADealtKindAndNothingOnceTheTrackIsCollected) {
    CastleData data;
    data.Configs = {Task(PieceType::Coin, 0, {300}), Task(PieceType::CastleMerge, 0, {100}, {0})};
    EXPECT_TRUE(CastleRules::Feed(data, PieceType::Coin, 120));
    EXPECT_FALSE(CastleRules::Feed(data, PieceType::Gem, 5)) << "gem was left out of the deal";
    EXPECT_FALSE(CastleRules::Feed(data, PieceType::Coin, 0));
    data.IsCollectAll = true;
    EXPECT_FALSE(CastleRules::Feed(data, PieceType::Coin, 50));
    EXPECT_EQ(data.Configs[0].Count, 120);
}

TEST(CastleRulesTest, AClaimPaysEachStepByItsKindTimesTheMultiplierTruncated) {
    struct Case {
        const char* what;
        CastleConfigData task;
        float mul;
        int points;
    };
    // The rates behind these numbers are 1 point for 3 coins, 5 for a gem, 1 for 2 energy, 20 for
    // an order and 1 for a merge, cut to whole points: 5 energy give 2. In the merge case 250
    // merges hold two full cycles and one is already paid, so 100 merges pay now and the last 50
    // wait.
    const Case cases[] = {
        {"coin 300", Task(PieceType::Coin, 300, {300}), 1, 100},
        {"gem 7", Task(PieceType::Gem, 7, {7}), 1, 35},
        {"energy 5", Task(PieceType::Energy, 5, {5}), 1, 2},
        {"orders 3", Task(PieceType::CastleTask, 3, {3}), 1, 60},
        {"a new merge cycle", Task(PieceType::CastleMerge, 250, {100}, {1}), 1, 100},
        {"7 points boosted: 10.5 truncated", Task(PieceType::Coin, 21, {21, 60}), 1.5f, 10},
        {"coin below 3 is worth nothing", Task(PieceType::Coin, 2, {2}), 1, 0},
    };
    for (const Case& c : cases) {
        CastleData data;
        data.Count = 40;
        data.Mul = c.mul;
        data.Configs = {c.task};
        const CastleRules::Claim claim = CastleRules::TakeClaim(data);
        EXPECT_EQ(claim.points, c.points) << c.what;
        EXPECT_EQ(data.Count, 40 + c.points) << c.what;
        // A step worth 0 points must be marked as received too, or the task with 2 coins would
        // stay claimable.
        EXPECT_FALSE(CastleRules::Claimable(data)) << c.what << ": nothing is claimed twice";
        EXPECT_EQ(CastleRules::TakeClaim(data).points, 0) << c.what;
    }
}

TEST(CastleRulesTest, ClaimsOfSeveralStepsSumBeforeTheMultiplier) {
    CastleData data;
    data.Mul = 1.5f;
    // 7 gems give 35 points and 199 merges hold one full cycle worth 100, which makes the 135.
    data.Configs = {Task(PieceType::Gem, 7, {7, 30}), Task(PieceType::CastleMerge, 199, {100}, {0})};
    const CastleRules::Claim claim = CastleRules::TakeClaim(data);
    EXPECT_EQ(claim.points, 202) << "135 x 1.5 = 202.5";
    ASSERT_EQ(claim.steps.size(), 2u);
    EXPECT_EQ(claim.steps[0].obtain, 7);
    EXPECT_EQ(claim.steps[1].obtain, 100);
    EXPECT_EQ(data.Configs[0].Received, (std::vector<int>{0}));
    EXPECT_EQ(data.Configs[1].Received, (std::vector<int>{1}));
    data.Mul = std::numeric_limits<float>::quiet_NaN();
    // 30 gems reach the second step, and it alone pays, 30 x 5 = 150, because index 0 is already
    // in Received.
    data.Configs[0].Count = 30;
    EXPECT_EQ(CastleRules::TakeClaim(data).points, 150) << "a multiplier that is not a number counts once";
}

TEST(CastleRulesTest, TheBoardCardShowsTheFirstTargetAboveTheCount) {
    struct Case {
        CastleConfigData task;
        bool hidden;
        bool done;
        const char* progress;
    };
    // The target must be strictly above the count, so 300 coins show 300/600. A count equal to the
    // last target is done; one past it, or a task with every step received, hides the card. A
    // merge card first takes off the claimed cycles: 137 - 100 = 37, while 200 - 100 fills the
    // cycle.
    const Case cases[] = {
        {Task(PieceType::Coin, 150, {100, 300, 600}), false, false, "150/300"},
        {Task(PieceType::Coin, 300, {100, 300, 600}), false, false, "300/600"},
        {Task(PieceType::Coin, 600, {100, 300, 600}), false, true, ""},
        {Task(PieceType::Coin, 650, {100, 300, 600}), true, false, ""},
        {Task(PieceType::Coin, 50, {100, 300}, {0, 1}), true, false, ""},
        {Task(PieceType::CastleMerge, 137, {100}, {1}), false, false, "37/100"},
        {Task(PieceType::CastleMerge, 200, {100}, {1}), false, true, ""},
    };
    for (const Case& c : cases) {
        const CastleRules::Card card = CastleRules::CardOf(c.task);
        EXPECT_EQ(card.hidden, c.hidden) << c.task.Count;
        EXPECT_EQ(card.done, c.done) << c.task.Count;
        EXPECT_EQ(card.progress, c.progress) << c.task.Count;
    }
}

// Each row costs 100 points on top of the rows before it, so they are reached at 100, 200 and 300.
// The VIP gold differs by row, 50, 100 and 150, so a sum shows which rows went into it.
CastleRules::Rows Track() {
    CastleRules::Rows rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[i].Count = 100;
        rows[i].Normal = {Item(game::CommodityType::Diamond, 5)};
        rows[i].Vip = {Item(game::CommodityType::Gold, 50 * (i + 1))};
    }
    return rows;
}

TEST(CastleRulesTest, TheEndListsMergeTheReachedRowsUnclaimedRewards) {
    CastleData data;
    data.Count = 250;
    data.Normal = {};
    auto payout = CastleRules::PayoutList(Track(), data);
    ASSERT_EQ(payout.size(), 1u) << "two reached rows of 5 diamonds show one card";
    EXPECT_EQ(payout[0].Count, 10);
    EXPECT_EQ(CastleRules::VipList(Track(), data, true).at(0).Count, 150) << "after the end, the reached rows' VIP";
    EXPECT_EQ(CastleRules::VipList(Track(), data, false).at(0).Count, 300) << "before it, the whole VIP side";
    data.IsVip = true;
    // Row 0's normal reward is now claimed, but its VIP gold is still owed: 50 + 100 = 150 over
    // the two reached rows.
    data.Normal = {0};
    payout = CastleRules::PayoutList(Track(), data);
    ASSERT_EQ(payout.size(), 2u) << "in the order first met: row 0's VIP gold, then row 1's diamonds";
    EXPECT_EQ(payout[0].Count, 150);
    EXPECT_EQ(payout[1].Count, 5);
    CastleRules::RecordPayout(Track(), data);
    EXPECT_TRUE(CastleRules::PayoutList(Track(), data).empty()) << "a recorded payout is not owed again";
}

// RewardWholeComplete gives true while rows are left to claim. A VIP player needs unclaimed rows
// on both sides for that; one full side already makes it false.
TEST(CastleRulesTest, TheTrackHasRowsLeftOnTheSidesThePlayerHolds) {
    CastleData data;
    data.Normal = {0, 1, 2};
    EXPECT_FALSE(CastleRules::RewardWholeComplete(Track(), data)) << "a non-VIP player with every normal claimed";
    data.Normal = {0};
    data.IsVip = true;
    data.Vip = {0, 1, 2};
    EXPECT_FALSE(CastleRules::RewardWholeComplete(Track(), data)) << "a VIP player with one side full";
    data.Vip = {0};
    EXPECT_TRUE(CastleRules::RewardWholeComplete(Track(), data));
    data.Count = 200;
    data.Configs = {Task(PieceType::Coin, 300, {100, 300}, {0}), Task(PieceType::CastleMerge, 100, {100}, {0})};
    EXPECT_EQ(CastleRules::ClaimableCount(Track(), data), 1 + 1 + 1 + 1) << "row 1 on both sides, a coin step, a cycle";
    EXPECT_TRUE(CastleRules::AutoRefresh(Track(), data));
    // 300 points reach the last row, and AutoRefresh turns false although rows 1 and 2 are still
    // unclaimed.
    data.Count = 300;
    EXPECT_FALSE(CastleRules::AutoRefresh(Track(), data));
}

}  // namespace

namespace {

TEST(CastleRulesTest, PurchaseTagsNameTheEventThePriceAndTheEndOffer) {
    // The row supplies the id in front. The end offer puts a 2 between id and price, which keeps
    // its tag apart from the normal offer at the same price.
    const game::CastleRow& castle = game::CastleRow::Castle();
    EXPECT_EQ(castle.Tag(3, false), "1002_3");
    EXPECT_EQ(castle.Tag(10, false), "1002_10");
    EXPECT_EQ(castle.Tag(3, true), "1002_2_3");
    EXPECT_EQ(game::CastleRow::Fruit().Tag(4, false), "1005_4");
}

}  // namespace

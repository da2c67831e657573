#include <gtest/gtest.h>

#include <vector>

#include "core/data/FeierPassData.h"
#include "core/schedule/FeierPassInfo.h"
#include "store/season/FeierPassRules.h"
#include "support/LogCapture.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::FeierPassItemConfigs;
using game::FeierPassRules;

CommodityItem Gold(int n) { return {CommodityType::Gold, 0, n}; }
CommodityItem Gem(int n) { return {CommodityType::Diamond, 0, n}; }
CommodityItem Piece(int id, int n) { return {CommodityType::Piece, id, n}; }
CommodityItem Server(int index) { return {CommodityType::Network, 0, index}; }

// Three levels of 10, 20 and 30 points: T = 10, 30, 60.
FeierPassRules::Rows Track() {
    return {{1, 10, {Gold(50)}, {Gem(5)}}, {2, 20, {Piece(116, 1)}, {Gem(5), Gold(100)}}, {3, 30, {Gold(70)}, {Server(1)}}};
}

game::FeierPassInfo Schedule(int end) {
    game::FeierPassInfo info;
    info.End = end;
    info.List = {Piece(115, 1), Piece(101, 2)};
    return info;
}

struct LevelCase {
    int points;
    int level;
    int have;
    int need;
    bool complete;
    float vine;
};

TEST(FeierPassRulesTest, PointsClimbTheTrackLevelByLevel) {
    const auto rows = Track();
    const LevelCase cases[] = {
        {0, -1, 0, 10, false, 0},      // nothing reached: level text 0
        {9, -1, 9, 10, false, 135},    // one short of T(0): need - 1 of need, on the 150-high first segment
        {10, 0, 0, 20, false, 150},    // exactly T(0)
        {29, 0, 19, 20, false, 340},   // one short of T(1)
        {30, 1, 0, 30, false, 350},    // exactly T(1): every later segment is 200 high
        {60, 2, 30, 30, true, 550},    // complete: c of c with c the last Count, the whole vine
        {500, 2, 30, 30, true, 550},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(FeierPassRules::ReachedLevel(rows, c.points), c.level);
        const FeierPassRules::Progress p = FeierPassRules::NextLevel(rows, c.points);
        EXPECT_EQ(p.have, c.have);
        EXPECT_EQ(p.need, c.need);
        EXPECT_EQ(p.complete, c.complete);
        EXPECT_FLOAT_EQ(FeierPassRules::TargetHeight(rows, c.points), c.vine);
    }
    EXPECT_EQ(FeierPassRules::Distance(rows, 60), (std::vector<float>{150, 350, 550}));
    EXPECT_TRUE(FeierPassRules::Distance(rows, 9).empty());
}

TEST(FeierPassRulesTest, ItemsDropOnlyUntilThePassIsComplete) {
    game::FeierPassData data;
    data.Count = 59;
    EXPECT_TRUE(FeierPassRules::WholeComplete(Track(), data));
    data.Count = 60;
    EXPECT_FALSE(FeierPassRules::WholeComplete(Track(), data));
}

// During the pass the offer lists the whole VIP track, equal items summed; after the end only
// what the points reached. Server entries stand for the server's rewards.
TEST(FeierPassRulesTest, TheVipOfferListsTheWholeTrackDuringThePassAndTheReachedRowsAfter) {
    game::FeierPassData data;
    data.Count = 30;
    const auto during = FeierPassRules::VipList(Track(), data, Schedule(1000), 999);
    ASSERT_EQ(during.size(), 3u);
    EXPECT_EQ(during[0].Type, CommodityType::Diamond);
    EXPECT_EQ(during[0].Count, 10);
    EXPECT_EQ(during[1].Count, 100);
    EXPECT_EQ(during[2].ItemId, 101);
    EXPECT_EQ(during[2].Count, 2);
    const auto after = FeierPassRules::VipList(Track(), data, Schedule(1000), 1000);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].Count, 10);
}

struct PayoutCase {
    const char* what;
    bool vip;
    std::vector<int> normal;
    std::vector<int> vipClaimed;
    int gold;
    int gems;
    int chests;
};

TEST(FeierPassRulesTest, TheEndPaysEveryReachedRewardNotClaimedOnTheTracksHeld) {
    const PayoutCase cases[] = {
        {"no VIP: the unclaimed normal rewards", false, {}, {}, 50, 0, 1},
        {"no VIP, row 0 claimed", false, {0}, {}, 0, 0, 1},
        {"VIP bought at the end: both tracks", true, {}, {}, 150, 10, 1},
        {"VIP, some claimed", true, {0, 1}, {0}, 100, 5, 0},
        {"everything claimed", true, {0, 1}, {0, 1}, 0, 0, 0},
    };
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        game::FeierPassData data;
        data.Count = 30;
        data.IsVip = c.vip;
        data.Normal = c.normal;
        data.Vip = c.vipClaimed;
        int gold = 0, gems = 0, chests = 0;
        for (const CommodityItem& item : FeierPassRules::PayoutList(Track(), data, Schedule(0))) {
            if (item.Type == CommodityType::Gold) gold += item.Count;
            if (item.Type == CommodityType::Diamond) gems += item.Count;
            if (item.Type == CommodityType::Piece && item.ItemId == 116) chests += item.Count;
        }
        EXPECT_EQ(gold, c.gold);
        EXPECT_EQ(gems, c.gems);
        EXPECT_EQ(chests, c.chests);
    }
}

TEST(FeierPassRulesTest, AServerRewardOutsideTheServersListIsSkippedWithALine) {
    testing_support::LogCapture log;
    game::FeierPassInfo info = Schedule(0);
    info.List.resize(1);
    const FeierPassItemConfigs row = FeierPassRules::ResolveRow({3, 30, {Server(0)}, {Server(1), Gem(3)}}, info);
    ASSERT_EQ(row.Normal.size(), 1u);
    EXPECT_EQ(row.Normal[0].ItemId, 115);
    ASSERT_EQ(row.Vip.size(), 1u);
    EXPECT_EQ(row.Vip[0].Type, CommodityType::Diamond);
    EXPECT_TRUE(log.Contains("server reward 1"));
    EXPECT_TRUE(FeierPassRules::ResolveList({Server(-1)}, info).empty());
}

// The card's button shows while a reached row owes something on a track the player holds; the
// card itself keeps its rule: gone once every normal reward is claimed, VIP rewards or not.
TEST(FeierPassRulesTest, TheCardsButtonAndTheCardFollowTheClaims) {
    game::FeierPassData data;
    data.Count = 30;
    EXPECT_TRUE(FeierPassRules::HasClaimable(Track(), data));
    data.Normal = {0, 1};
    EXPECT_FALSE(FeierPassRules::HasClaimable(Track(), data));
    data.IsVip = true;
    EXPECT_TRUE(FeierPassRules::HasClaimable(Track(), data));
    data.Vip = {1, 0};
    EXPECT_FALSE(FeierPassRules::HasClaimable(Track(), data));
    EXPECT_TRUE(FeierPassRules::RewardWholeComplete(Track(), data));
    data.Count = 60;
    data.Normal = {0, 1, 2};
    data.Vip = {0};
    EXPECT_FALSE(FeierPassRules::RewardWholeComplete(Track(), data));
}

}  // namespace

/*
 * Checks the event's rules as plain calls on a HalloweenData record, with clock and event day
 * passed in as numbers, so neither engine nor server runs. The rules keep their progress in that
 * record: open windows, paid levels and milestones, the currency and the ranking's score. Calls
 * within a test therefore build on each other, and their order is part of what is tested. Several
 * tests repeat a call to see that nothing is paid or opened twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/HalloweenData.h"
#include "events/common/CollectionTrack.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenRules.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::HalloweenData;
using game::HalloweenRules;

// Only the distance from this value matters to the cases. It leaves room for the days added below
// before an int overflows at 2147483647.
constexpr int kStart = 1'800'000'000;
constexpr int kDay = 86400;
constexpr int kHour = 3600;

// Two levels of two decorations (ids 1, 2 and 3, 4), priced 10 and 20.
game::HalloweenConfigs Track() {
    game::HalloweenConfigs track;
    for (int level = 0; level < 2; ++level) {
        game::HalloweenItemConfigs row;
        // The gold differs by level, 50 and 51, so a reward tells which level it came from.
        row.Rewards = {{CommodityType::Gold, 0, 50 + level}, {CommodityType::Diamond, 0, 5}};
        for (int k = 1; k <= 2; ++k) row.Items.push_back({2 * level + k, 4, 10 * (level + 1), 0});
        track.List.push_back(row);
    }
    return track;
}

TEST(HalloweenRulesTest, TheEventDayIsFlooredFromTheStart) {
    // The last case needs a true floor: one second before the start is day -1, while plain integer
    // division would round -1 / 86400 to 0.
    const struct {
        int offset, day;
    } cases[] = {{0, 0}, {kDay - 1, 0}, {kDay, 1}, {4 * kDay + 5, 4}, {-1, -1}};
    for (const auto& c : cases) EXPECT_EQ(HalloweenRules::Day(kStart + c.offset, kStart), c.day) << c.offset;
}

// Opened at 23:30 of day 0 it lasts into day 1 and does not open again on day 0; day 4 opens it.
TEST(HalloweenRulesTest, TheLimitedWindowOpensOnceAWindowDayForTwoHours) {
    HalloweenData data;
    // Second 84600 of day 0. Two hours later is second 91800, which is 01:30 of day 1, so the
    // window crosses the change of day.
    const int opened = kStart + 23 * kHour + 1800;
    HalloweenRules::CheckLimited(data, opened, 0);
    EXPECT_EQ(data.LimitedTime, opened + 7200);
    EXPECT_EQ(data.LimitedDay, 0);
    // The end is exclusive: 7199 seconds in, the window still runs, and at 7200 it closes.
    HalloweenRules::CheckLimited(data, opened + 7199, 1);
    EXPECT_EQ(data.LimitedTime, opened + 7200) << "still open at 01:29 of day 1";
    HalloweenRules::CheckLimited(data, opened + 7200, 1);
    EXPECT_EQ(data.LimitedTime, -1) << "closed at 01:30";
    EXPECT_TRUE(data.IsPopLimited);

    HalloweenData early;
    HalloweenRules::CheckLimited(early, kStart + 60, 0);
    // Closes exactly at its end, still on day 0, which sets up the next call to try a second
    // opening on the same day.
    HalloweenRules::CheckLimited(early, kStart + 60 + 7200, 0);
    HalloweenRules::CheckLimited(early, kStart + 5 * kHour, 0);
    EXPECT_EQ(early.LimitedTime, -1) << "the same day does not open it twice";
    for (const int day : {1, 2, 3}) HalloweenRules::CheckLimited(early, kStart + day * kDay, day);
    EXPECT_EQ(early.LimitedTime, -1) << "no window between the window days";
    HalloweenRules::CheckLimited(early, kStart + 4 * kDay, 4);
    EXPECT_EQ(early.LimitedTime, kStart + 4 * kDay + 7200);
}

TEST(HalloweenRulesTest, TheDoubleWindowOpensOnItsDaysAndClosesAfterTwoHours) {
    using W = HalloweenRules::Window;
    // One record runs through all the steps, so they can't be reordered: the close at 7200 needs
    // the opening before it, and the step at 9000 needs that close.
    HalloweenData data;
    const struct {
        int time, day;
        W window;
        bool doubled;
    } steps[] = {
        {kStart + 10, 0, W::Same, false},
        {kStart + kDay, 1, W::Opened, true},
        {kStart + kDay + 7199, 1, W::Same, true},
        {kStart + kDay + 7200, 1, W::Closed, false},
        {kStart + kDay + 9000, 1, W::Same, false},  // once a day
        {kStart + 2 * kDay, 2, W::Same, false},
        {kStart + 5 * kDay, 5, W::Opened, true},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(HalloweenRules::CheckDouble(data, s.time, s.day), s.window) << s.time - kStart;
        EXPECT_EQ(data.IsDouble, s.doubled) << s.time - kStart;
    }
    EXPECT_EQ(data.DoubleUpdateTime, kStart + 5 * kDay + 7200);
}

TEST(HalloweenRulesTest, CurrencyCountsForTheRankingOnlyWhileOneIsOpen) {
    // AddCount gets no clock, so only the sign of the rank time decides: -1 and 0 mean that no
    // ranking is open, while 1 counts although that moment is long past.
    for (const int rankTime : {-1, 0, 1, kStart}) {
        HalloweenData data;
        data.RankTime = rankTime;
        HalloweenRules::AddCount(data, 7);
        EXPECT_EQ(data.Count, 7);
        EXPECT_EQ(data.Integral, rankTime >= 1 ? 7 : 0) << rankTime;
    }
}

TEST(HalloweenRulesTest, TheEndShowsAndPaysCoinsAndTheMilestonesOnce) {
    // Shown and paid coins differ only for small sums: 7 currency shows 0 but pays 1, 25 gives 2
    // for both, and 0 pays nothing. Three bought decorations bring piece 146 and seven bring 147
    // as well; a piece already in `before` is left out.
    const struct {
        int count, shown, paid;
        size_t bought;
        std::vector<int> before, pieces;
    } cases[] = {
        {0, 0, 0, 0, {}, {}},
        {7, 0, 1, 2, {}, {}},
        {25, 2, 2, 3, {}, {146}},
        {100, 10, 10, 7, {}, {146, 147}},
        {100, 10, 10, 7, {146}, {147}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        HalloweenData data;
        data.Count = c.count;
        // The same id is repeated on purpose: the milestones go by the length of the list, not by
        // which decorations are in it.
        data.GetList.assign(c.bought, 8001);
        data.Reward = c.before;
        EXPECT_EQ(HalloweenRules::ShownCoins(c.count), c.shown);
        const HalloweenRules::Payout payout = HalloweenRules::TakeEnd(data);
        EXPECT_EQ(payout.coins, c.paid);
        std::vector<int> pieces;
        for (const CommodityItem& p : payout.pieces) {
            EXPECT_EQ(p.Type, CommodityType::Piece);
            pieces.push_back(p.ItemId);
        }
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_FALSE(data.IsEnd);
        EXPECT_EQ(data.Count, c.count) << "the currency itself stays";
        // Count still holds its value here, so it is not an emptied balance that stops the second
        // payment but what the first call noted in the record.
        const HalloweenRules::Payout again = HalloweenRules::TakeEnd(data);
        EXPECT_EQ(again.coins, 0) << "paid once";
        EXPECT_TRUE(again.pieces.empty());
    }
}

// Thirty hours after the end: the 30 hours plus two days, and 200 currency.
TEST(HalloweenRulesTest, TheExtensionAddsTwoDaysFromThePurchase) {
    HalloweenData data;
    data.RankTime = kStart;
    const int end = kStart + 10 * kDay, now = end + 30 * kHour;
    // 30 hours are 108000 seconds, and with two days of 172800 that makes 280800. Added to the old
    // end, it gives exactly two days from the purchase.
    EXPECT_EQ(HalloweenRules::Extend(data, now, end), 280800);
    EXPECT_EQ(data.ExtendTime, 280800);
    EXPECT_EQ(end + data.ExtendTime, now + 172800);
    EXPECT_EQ(data.Count, 200);
    EXPECT_EQ(data.Integral, 200) << "counts toward the open ranking";
    // The days left are whole days plus one: 64800 and 86399 seconds left both give 1, and a full
    // 86400 gives 2.
    EXPECT_EQ(HalloweenRules::OfferDays(end, end + 30 * kHour), 1) << "18 hours left";
    EXPECT_EQ(HalloweenRules::OfferDays(end, end + 172800 - 86399), 1);
    EXPECT_EQ(HalloweenRules::OfferDays(end, end + 172800 - 86400), 2);
}

TEST(HalloweenRulesTest, ACompleteLevelPaysOnceAndOpensTheNext) {
    const game::HalloweenConfigs track = Track();
    HalloweenData data;
    data.GetList = {1};
    EXPECT_EQ(HalloweenRules::TakeLevel(track, data), nullptr) << "one decoration left";
    // Both levels are complete now, yet one call pays just the current level and moves on by one.
    data.GetList = {1, 2, 3, 4};
    const auto* paid = HalloweenRules::TakeLevel(track, data);
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->at(0).Count, 50);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.GetReward, std::vector<int>{0});
    // Turning the level back shows that the list of paid levels guards the reward too, not the
    // level number alone.
    data.Level = 0;
    EXPECT_EQ(HalloweenRules::TakeLevel(track, data), nullptr) << "a paid level is not paid again";
    data.Level = 1;
    ASSERT_NE(HalloweenRules::TakeLevel(track, data), nullptr);
    EXPECT_EQ(data.Level, 2);
    // Level 2 is one past the track's two rows, so the call has to stop before it indexes the
    // list.
    EXPECT_EQ(HalloweenRules::TakeLevel(track, data), nullptr) << "past the last level";
    EXPECT_EQ(game::CollectionTrack::Whole(track), 4);
}

TEST(HalloweenRulesTest, CellsAndTheStripDotFollowTheCurrencyAndTheLevel) {
    const game::HalloweenConfigs track = Track();
    const game::HalloweenItemDataConfigs& second = track.List[1].Items[0];  // id 3, price 20
    // The cell is the same in each case, decoration 3 in level 1 at a price of 20, while the dot
    // goes by the record's own level. In the fourth case decoration 3 is bought but 4 is still
    // affordable, so the dot stays; in the last one nothing is left to buy.
    const struct {
        int count, level;
        std::vector<int> bought;
        bool isBought, affordable, locked, buyable, dot;
    } cases[] = {
        {19, 1, {1, 2}, false, false, false, false, false},
        {20, 1, {1, 2}, false, true, false, true, true},
        {20, 0, {}, false, true, true, false, true},  // the dot looks at level 0, priced 10
        {20, 1, {1, 2, 3}, true, true, false, false, true},
        {20, 1, {1, 2, 3, 4}, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        HalloweenData data;
        data.Count = c.count;
        data.Level = c.level;
        data.GetList = c.bought;
        const HalloweenRules::Cell cell = HalloweenRules::CellOf(data, second, 1);
        EXPECT_EQ(cell.bought, c.isBought);
        EXPECT_EQ(cell.affordable, c.affordable);
        EXPECT_EQ(cell.locked, c.locked);
        EXPECT_EQ(cell.Buyable(), c.buyable);
        EXPECT_EQ(HalloweenRules::Tip(track, data), c.dot) << c.count << " " << c.level;
    }
}

TEST(HalloweenRulesTest, TheTwinsTagTheirPurchasesWithTheirOwnNumber) {
    // The event's number leads the tag, which keeps equal positions such as "1_2" apart between
    // the twins.
    EXPECT_EQ(game::HalloweenRow::Halloween().Tag("1_2"), "1007_1_2");
    EXPECT_EQ(game::HalloweenRow::ThanksGiving().Tag("1_2"), "1011_1_2");
    EXPECT_EQ(game::HalloweenRow::ThanksGiving().Tag("2_2"), "1011_2_2");
}

}  // namespace

/*
 * Checks the rules of the side offers without engine or server: the progress window, the chain of
 * pick offers with its milestones, and the cut of rivals' names. The rules change a HalloweenData
 * record that the caller passes in along with the time, the event day and the table rows. Tables
 * of cases share one record, so a case often depends on those before it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/data/HalloweenData.h"
#include "engine/RichText.h"
#include "events/common/PickChain.h"
#include "events/common/TeamRanking.h"
#include "events/halloween/HalloweenPick.h"
#include "events/halloween/HalloweenProgress.h"

namespace {

using game::BaileyActivityItemConfigs;
using game::CommodityItem;
using game::CommodityType;
using game::HalloweenData;
using game::HalloweenPick;
using game::HalloweenProgress;

constexpr int kStart = 1'800'000'000;
constexpr int kDay = 86400;

// Rows of `counts` points, row k paying 10 + k currency (and, for milestones, a diamond).
std::vector<BaileyActivityItemConfigs> Rows(const std::vector<int>& counts, bool second = false) {
    std::vector<BaileyActivityItemConfigs> rows;
    for (size_t k = 0; k < counts.size(); ++k) {
        BaileyActivityItemConfigs row;
        // The points of this row alone. Thresholds are running sums, so {20, 40} is reached at 20
        // and at 60.
        row.Count = counts[k];
        row.Items = {{CommodityType::Halloween, 0, 10 + static_cast<int>(k)}};
        if (second) row.Items.push_back({CommodityType::Diamond, 0, 1});
        rows.push_back(row);
    }
    return rows;
}

TEST(HalloweenProgressTest, AWindowOpensOnceOnEachProgressDayForADay) {
    HalloweenData data;
    struct Case {
        // Day 7 is refused here because the window opened on day 3 was never settled, although its
        // time is long over; the same day opens at the end of the test, after Settle.
        int day;
        bool opens;
    };
    // Day 3 opens; the same day and day 4 do not; 7 only once the first has settled.
    const Case cases[] = {{2, false}, {3, true}, {3, false}, {4, false}, {7, false}};
    for (const Case& c : cases) {
        const int time = kStart + c.day * kDay + 100;
        EXPECT_EQ(HalloweenProgress::Open(data, time, c.day), c.opens) << c.day;
        if (c.opens) {
            EXPECT_EQ(data.ProgressTime, time + kDay);
        }
    }
    const auto rows = Rows({20, 40});
    // The end is inclusive here: at exactly ProgressTime nothing is settled and the result is
    // empty, and one second later it holds a value.
    EXPECT_FALSE(HalloweenProgress::Settle(data, rows, data.ProgressTime)) << "the window's last second still runs";
    // An empty result means that nothing was settled, false that the window ended with the track
    // incomplete, true that it was completed.
    EXPECT_EQ(HalloweenProgress::Settle(data, rows, data.ProgressTime + 1), std::optional<bool>(false));
    EXPECT_EQ(data.ProgressTime, -1);
    EXPECT_TRUE(data.IsPopProgress);
    EXPECT_TRUE(HalloweenProgress::Open(data, kStart + 7 * kDay, 7));
}

TEST(HalloweenProgressTest, AGainPaysEveryRowItPassesOnceAndACompleteTrackSettlesAsASuccess) {
    HalloweenData data;
    const int now = kStart + 3 * kDay;
    data.ProgressTime = now + 100;
    // With running sums the three rows are reached at 20, 60 and 120 points.
    const auto rows = Rows({20, 40, 60});

    auto gain = HalloweenProgress::Add(data, rows, 0, now);
    EXPECT_TRUE(gain.counted) << "a gain of 0 still counts (its pop shows)";
    EXPECT_TRUE(gain.reached.empty());
    gain = HalloweenProgress::Add(data, rows, 60, now);
    EXPECT_EQ(gain.reached, (std::vector<int>{0, 1})) << "exactly the running sum reaches the row";
    gain = HalloweenProgress::Add(data, rows, 10, now);
    EXPECT_TRUE(gain.reached.empty()) << "rows already paid are not paid again";
    EXPECT_EQ(data.ProgressTime, now + 100);

    // 60 + 10 + 55 = 125 passes the last threshold of 120, so the track is complete.
    gain = HalloweenProgress::Add(data, rows, 55, now);
    EXPECT_EQ(gain.reached, std::vector<int>{2});
    EXPECT_EQ(data.ProgressCount, 125) << "points above the total stay";
    // Completion ends the window early by moving its end ten seconds into the past, so that Settle
    // finds it over at any later call.
    EXPECT_EQ(data.ProgressTime, now - 10) << "the next tick settles";
    EXPECT_FALSE(HalloweenProgress::Add(data, rows, 5, now).counted) << "nothing once the window is over";
    EXPECT_EQ(HalloweenProgress::Settle(data, rows, now + 1), std::optional<bool>(true));
    // Settling empties the list and the points, so the next window starts from zero.
    EXPECT_TRUE(data.ProgressList.empty());
    EXPECT_EQ(data.ProgressCount, 0);
}

TEST(HalloweenProgressTest, TheHeaderShowsTheRowBeingEarnedAndTheLastOneWhenComplete) {
    const auto rows = Rows({20, 40});
    struct Case {
        int count, diff, need, level;
        float fraction;
        bool complete;
    };
    // `level` is the last row reached, -1 for none. With 30 points, 20 went to row 0, which leaves
    // 10 of row 1's 40, a quarter. From 60 on the header stays on the last row, and points beyond
    // it don't raise the numbers.
    const Case cases[] = {
        {0, 0, 20, -1, 0, false}, {30, 10, 40, 0, 0.25f, false}, {60, 40, 40, 1, 1, true}, {90, 40, 40, 1, 1, true}};
    for (const Case& c : cases) {
        const auto header = HalloweenProgress::HeaderOf(rows, c.count);
        EXPECT_EQ(header.diff, c.diff) << c.count;
        EXPECT_EQ(header.need, c.need) << c.count;
        EXPECT_EQ(header.level, c.level) << c.count;
        EXPECT_FLOAT_EQ(header.fraction, c.fraction) << c.count;
        EXPECT_EQ(header.complete, c.complete) << c.count;
        ASSERT_TRUE(header.reward);
    }
    // At 30 points row 1 is being earned, and it pays 10 + 1 = 11.
    EXPECT_EQ(HalloweenProgress::HeaderOf(rows, 30).reward->Count, 11);
}

TEST(HalloweenPickTest, APickTimeStartsOnAWindowDayAndResetsOnlyOnALaterDayOutsideThem) {
    HalloweenData data;
    struct Case {
        int day;
        int hour;
        HalloweenPick::Check check;
    };
    // Started on day 2, it ends on day 4; days 5 and 6 pass without one as no reset came
    // between; day 7 resets it and day 9 starts the next.
    const Case cases[] = {
        {0, 1, HalloweenPick::Check::Same},    {2, 1, HalloweenPick::Check::Started}, {2, 5, HalloweenPick::Check::Same},
        {4, 0, HalloweenPick::Check::Same},    {5, 1, HalloweenPick::Check::Same},    {6, 1, HalloweenPick::Check::Same},
        {7, 1, HalloweenPick::Check::Reset},   {8, 1, HalloweenPick::Check::Same},    {9, 1, HalloweenPick::Check::Started},
        {15, 1, HalloweenPick::Check::Reset},
    };
    for (const Case& c : cases) {
        const int time = kStart + c.day * kDay + c.hour * 3600;
        // The fields are filled just before a reset is due, since otherwise the checks below would
        // pass on values that were empty anyway.
        if (c.check == HalloweenPick::Check::Reset) {
            data.PickCount = 30;
            data.PickIndex = 3;
            data.GetPick = {0};
        }
        EXPECT_EQ(HalloweenPick::CheckPick(data, time, c.day), c.check) << c.day;
        if (c.check == HalloweenPick::Check::Started) {
            EXPECT_EQ(data.PickTime, time + 2 * kDay) << c.day;
        }
        if (c.check == HalloweenPick::Check::Reset) {
            EXPECT_EQ(data.PickTime, -1);
            EXPECT_EQ(data.PickCount, 0);
            EXPECT_EQ(data.PickIndex, 0);
            EXPECT_TRUE(data.GetPick.empty());
        }
    }
    // Days 1 and 2 of every four are window days: 1, 2, 5, 6, 9, 10, 13 and 14 within these
    // sixteen.
    for (int day = 0; day < 16; ++day) EXPECT_EQ(HalloweenPick::WindowDay(day), day % 4 == 1 || day % 4 == 2) << day;
}

TEST(HalloweenPickTest, TakingAnOfferMovesThePositionAndPointsOnAndPaysReachedMilestonesOnce) {
    game::CastlePickConfigs chain;
    // The rows give 10, 20, 30 and 40 points, so the running total shows which row was taken.
    for (int k = 0; k < 4; ++k) chain.List.push_back({k == 0 ? -1 : 12, 10 * (k + 1), {{CommodityType::Gold, 0, k + 1}}});
    // The milestones are due at 30, 60 and 160 points.
    const auto pass = Rows({30, 30, 100}, true);
    HalloweenData data;
    data.PickIndex = 1;  // takes 20 points, then 30, then (wrapped) 40

    auto taken = HalloweenPick::Take(data, chain, pass);
    ASSERT_TRUE(taken.offer);
    EXPECT_EQ(taken.offer->Count, 20);
    EXPECT_TRUE(taken.milestones.empty());
    taken = HalloweenPick::Take(data, chain, pass);
    EXPECT_EQ(data.PickCount, 50);
    // 20 + 30 = 50 points pass the threshold of 30 but not the one of 60. The list holds single
    // rewards, not milestones, hence two entries for one row.
    EXPECT_EQ(taken.milestones.size(), 2u) << "the first milestone's two rewards";
    taken = HalloweenPick::Take(data, chain, pass);
    EXPECT_EQ(data.PickIndex, 0) << "the last row of the chain wraps to the first";
    // The third take added 40 for 90 points and reached the second milestone; this one takes row 0
    // after the wrap and adds its 10.
    taken = HalloweenPick::Take(data, chain, pass);
    EXPECT_EQ(data.PickCount, 100);
    EXPECT_EQ(data.GetPick, (std::vector<int>{0, 1}));
    EXPECT_EQ(HalloweenPick::Reach(data, pass).size(), 0u) << "nothing is paid twice";

    auto bar = HalloweenPick::BarOf(data, pass);
    // 100 points less the 60 of the two paid rows leave 40 of the third row's 100.
    EXPECT_EQ(bar.text, "40/100");
    ASSERT_TRUE(bar.reward);
    EXPECT_EQ(bar.reward->Count, 12);
    // Far beyond the 160 points of the whole pass, so no row is left to fill and the bar has no
    // reward to show.
    data.PickCount = 400;
    bar = HalloweenPick::BarOf(data, pass);
    EXPECT_EQ(bar.text, "100/100") << "the last row's count on both sides";
    EXPECT_FALSE(bar.reward);
}

TEST(HalloweenPickTest, TheChainWrapsItsSlotsAndAPositionPastItsEnd) {
    // Position plus slot, taken modulo the length: 6 + 3 = 9 gives row 1 of 8. A position past the
    // end wraps the same way, so 19 gives 3 and doesn't index outside the list.
    EXPECT_EQ(game::PickChain::RowAt(6, 3, 8), 1);
    EXPECT_EQ(game::PickChain::RowAt(2, 3, 8), 5);
    EXPECT_EQ(game::PickChain::RowAt(19, 0, 8), 3) << "an old save of a longer chain";
    EXPECT_EQ(game::PickChain::Next(7, 8), 0);
    EXPECT_EQ(game::PickChain::Tag(1007, 2, -1), "1007_2_-1");
}

// Rivals' names go into rich text: cut to 24 characters (never inside one) and their tags shown
// as text.
TEST(TeamRankingTest, ServerNamesAreCutAndEscaped) {
    using game::TeamRanking;
    const std::string umlauts = "\xC3\xA4\xC3\xB6\xC3\xBC";  // three two-byte letters
    struct Case {
        std::string name, shown;  // shown before its escape
    };
    // The limit counts characters, not bytes: after 22 letters two umlauts still fit, which are
    // four bytes, so the result is 26 bytes long. A tag counts like other text: "<color=red>"
    // takes 11 of the 24 and leaves 13.
    const Case cases[] = {
        {"<b>Ash</b>", "<b>Ash</b>"},
        {std::string(30, 'x'), std::string(24, 'x')},
        {std::string(22, 'x') + umlauts, std::string(22, 'x') + umlauts.substr(0, 4)},
        {"<color=red>" + std::string(20, 'y'), "<color=red>" + std::string(13, 'y')},
        {"", ""},
    };
    // The name is cut first and escaped afterwards, so characters added by the escape don't use up
    // the limit and no escape is cut in half.
    for (const Case& c : cases) EXPECT_EQ(TeamRanking::ShownName(c.name), engine::RichText::Escape(c.shown)) << c.name;
}

}  // namespace

/*
 * Checks the daily sign-in rules by building SignData records by hand, running SignRules over them
 * and comparing the fields afterwards. The day roll is driven by a table of before and after
 * states; the pop-up and the claims are calls in sequence on one record, where a call depends on
 * what the earlier ones left in it. Days in the record count from 0, while the Index values of the
 * configs count from 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/SignData.h"
#include "store/season/SignConfigs.h"
#include "store/season/SignRules.h"

namespace {

using game::SignData;
using game::SignRules;

struct RollCase {
    const char* what;
    SignData before;
    int64_t day;
    int day_;
    int week;
    int accumulate;
    std::vector<int> getWeek;
    std::vector<int> getAccumulate;
};

SignData Record(int day, int week, int accumulate, std::vector<int> getWeek, std::vector<int> getAccumulate = {}) {
    SignData s;
    s.Day = day;
    s.Week = week;
    s.Accumulate = accumulate;
    // GetWeek has to be filled before GetVideo copies it, since the argument is moved from here.
    // Each claimed day thus starts with its video taken as well.
    s.GetWeek = std::move(getWeek);
    s.GetVideo = s.GetWeek;
    s.GetAccumulate = std::move(getAccumulate);
    return s;
}

TEST(SignRulesTest, TheDailyRollMovesTheWeekOnlyAfterAClaimedConsecutiveDay) {
    // A row holds the record before the roll, the day rolled to, then the expected fields. In the
    // last row Accumulate goes from 29 to 0 and drops the claimed boxes, while Week still moves
    // from 1 to 2 because day 1 was claimed.
    const RollCase cases[] = {
        {"the first roll only records the day", SignData{}, 100, 100, 0, 0, {}, {}},
        {"the same day changes nothing", Record(100, 2, 5, {0, 1, 2}), 100, 100, 2, 5, {0, 1, 2}, {}},
        {"a consecutive day with yesterday claimed", Record(100, 2, 5, {0, 1, 2}), 101, 101, 3, 6, {0, 1, 2}, {}},
        {"yesterday unclaimed restarts the week", Record(100, 2, 5, {0, 1}), 101, 101, 0, 6, {}, {}},
        {"a missed day restarts the week", Record(100, 2, 5, {0, 1, 2}), 102, 102, 0, 6, {}, {}},
        {"the day after the seventh starts a new week", Record(100, 6, 5, {0, 1, 2, 3, 4, 5, 6}), 101, 101, 0, 6, {}, {}},
        {"the thirtieth playing day wraps the cycle", Record(100, 1, 29, {0, 1}, {2, 6}), 101, 101, 2, 0, {0, 1}, {}},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.what);
        SignData s = c.before;
        SignRules::Roll(s, c.day);
        EXPECT_EQ(s.Day, c.day_);
        EXPECT_EQ(s.Week, c.week);
        EXPECT_EQ(s.Accumulate, c.accumulate);
        EXPECT_EQ(s.GetWeek, c.getWeek);
        if (c.getWeek.empty()) {
            EXPECT_TRUE(s.GetVideo.empty());
        }
        EXPECT_EQ(s.GetAccumulate, c.getAccumulate);
    }
}

TEST(SignRulesTest, TheSignInOpensItselfAboveLevelFiveOnceADay) {
    SignData s;
    // A refusal for level must leave IsPop set, or reaching level 6 later that day would not open
    // the panel.
    EXPECT_FALSE(SignRules::TakePop(s, 5));
    EXPECT_TRUE(s.IsPop);
    EXPECT_TRUE(SignRules::TakePop(s, 6));
    EXPECT_FALSE(SignRules::TakePop(s, 7));
}

game::SignConfigs Configs() {
    game::SignConfigs c;
    for (int i = 0; i < 7; ++i) c.List.push_back({i + 1, {{game::CommodityType::Gold, 0, 10 * (i + 1)}}});
    c.Reward = {{3, {{game::CommodityType::Diamond, 0, 5}}}, {7, {{game::CommodityType::Diamond, 0, 9}}}};
    return c;
}

// Each claim pays once: today's reward, its video repeat, a box once reached.
TEST(SignRulesTest, ClaimsPayOnceEach) {
    const game::SignConfigs configs = Configs();
    SignData s = Record(100, 2, 5, {0, 1});
    EXPECT_TRUE(SignRules::ClaimVideo(s, configs, 2).empty());  // not claimed yet
    const auto today = SignRules::ClaimToday(s, configs);
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0].Count, 30);
    EXPECT_TRUE(SignRules::ClaimToday(s, configs).empty());
    s.GetVideo = {0};
    EXPECT_EQ(SignRules::ClaimVideo(s, configs, 2).at(0).Count, 30);
    EXPECT_TRUE(SignRules::ClaimVideo(s, configs, 2).empty());

    EXPECT_EQ(SignRules::FirstUnreachedBox(s, configs), 1);  // day 6 of the cycle
    EXPECT_TRUE(SignRules::ClaimBox(s, configs, 1).empty());
    s.Accumulate = 6;  // the seventh playing day opens the box of Index 7
    EXPECT_EQ(SignRules::ClaimBox(s, configs, 1).at(0).Count, 9);
    // The box is noted as 6, its Index 7 less one, and not as its list position 1.
    EXPECT_EQ(s.GetAccumulate, std::vector<int>{6});
    EXPECT_TRUE(SignRules::ClaimBox(s, configs, 1).empty());
    EXPECT_EQ(SignRules::FirstUnreachedBox(s, configs), -1);
}

}  // namespace

/*
 * Runs the daily reset with steps that merely write their names into a list, so the order and
 * number of the calls can be compared exactly. The reset compares the day stored in the player
 * record with the day of the given time, then updates the record and the time of the next reset.
 * The time is passed in, so no test depends on the real clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/PlayerData.h"
#include "ui/DailyReset.h"

namespace {

using game::DailyReset;

constexpr int64_t kDay = DailyReset::kDaySeconds;
constexpr int64_t kToday = 20454 * kDay;  // 2026-01-01

class DailyResetTest : public ::testing::Test {
protected:
    // Built anew for every run, so whatever must last from one check to the next has to live in
    // the player record.
    DailyReset Reset() {
        DailyReset::Steps steps;
        steps.refreshSignData = [this](int64_t day) { calls_.push_back("sign " + std::to_string(day)); };
        steps.updateStoreData = [this] { calls_.push_back("store"); };
        steps.events[1002] = [this] { calls_.push_back("castle"); };
        steps.events[1005] = [this] { calls_.push_back("fruit"); };
        steps.events[1043] = [this] { calls_.push_back("wizard"); };
        steps.events[1044] = [this] { calls_.push_back("easter"); };
        steps.refreshLimitedTask = [this](int64_t day) { calls_.push_back("limited " + std::to_string(day)); };
        steps.save = [this] { calls_.push_back("save"); };
        steps.updateDownSpeed = [this] { calls_.push_back("speed"); };
        return DailyReset(steps);
    }
    bool Run(int64_t time) { return Reset().Run(player_, time, next_); }

    game::PlayerData player_;
    // No reset time is ever negative, so -1 still standing after a run shows that the run left it
    // alone.
    int64_t next_ = -1;
    std::vector<std::string> calls_;
};

TEST_F(DailyResetTest, ANewDayRenewsInOrderAndOnlyOnce) {
    const int64_t noon = kToday + kDay / 2;
    ASSERT_TRUE(Run(noon));  // a new record's day is 0
    // The steps receive the day's number, 20454 here, while RefreshTime keeps the day's first
    // second.
    const std::string day = std::to_string(kToday / kDay);
    EXPECT_EQ(calls_, (std::vector<std::string>{"sign " + day, "store", "castle", "fruit", "wizard", "easter",
                                                "limited " + day, "save", "speed"}));
    EXPECT_EQ(player_.RefreshTime, kToday);
    EXPECT_EQ(next_, kToday + kDay);

    calls_.clear();
    next_ = -1;
    EXPECT_FALSE(Run(noon + 1));
    // The last second of the day must not reset yet; the very next one, checked at the end, must.
    EXPECT_FALSE(Run(kToday + kDay - 1));
    // The sign-in and the download speed run at every check.
    EXPECT_EQ(calls_, (std::vector<std::string>{"sign " + day, "speed", "sign " + day, "speed"}));
    EXPECT_EQ(next_, -1);
    EXPECT_TRUE(Run(kToday + kDay));
}

TEST_F(DailyResetTest, AStoredDayLaterThanTodayAlsoResets) {
    // Any stored day other than today's resets, not just an earlier one. Otherwise a clock once
    // set ahead would hold back all renewals until the real date caught up. The value, 1767312000,
    // still fits a 32-bit int.
    player_.RefreshTime = static_cast<int>(kToday + kDay);
    EXPECT_TRUE(Run(kToday + 5));
    EXPECT_EQ(player_.RefreshTime, kToday);
    EXPECT_EQ(next_, kToday + kDay);
}

// The shared per-day fields; the events' own come from their modules (EventModuleRowsTest).
TEST_F(DailyResetTest, EveryPerDayFieldIsRenewed) {
    player_.EvaluateCount = 6;
    player_.OutLineCount = 500;
    player_.InterstitialData->Count = 4;
    player_.StrengthPackData->IsBuy = true;
    player_.StrengthPackData->IsRefresh = false;
    // The reset has to create this record before it can set its fields, where a plain field access
    // would crash.
    player_.SignData = nullptr;  // a stored null is renewed as a fresh record

    ASSERT_TRUE(Run(kToday));
    // This one counts up by one with the new day, unlike the counts below, which go back to 0.
    EXPECT_EQ(player_.EvaluateCount, 7);
    EXPECT_EQ(player_.OutLineCount, 0);
    EXPECT_EQ(player_.InterstitialData->Count, 0);
    EXPECT_FALSE(player_.StrengthPackData->IsBuy);
    EXPECT_TRUE(player_.StrengthPackData->IsRefresh);
    ASSERT_TRUE(player_.SignData);
    EXPECT_TRUE(player_.SignData->IsPop);
}

}  // namespace

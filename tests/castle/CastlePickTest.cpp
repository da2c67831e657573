/*
 * Checks when Castle's pick offer is open and which row it hands out. Check turns a start and a
 * current time into open, met and the seconds left, and the first check inside a window sets
 * PickCount back to 0. Take returns the row at PickCount and moves the count on. Both keep their
 * progress in CastleData, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "core/data/CastleData.h"
#include "events/castle/CastlePick.h"

namespace {

using game::CastleData;
using game::CastlePick;

constexpr int kStart = 1'800'000'000;
constexpr int kDay = 86400;

TEST(CastlePickTest, TheThreeWindowsOpenInclusivelyAndAreEachMetOnce) {
    CastleData data;
    struct Case {
        int at;  // seconds after the start
        bool open, met;
        int left;
    };
    const Case cases[] = {
        {kDay - 1, false, false, 0},
        {kDay, true, true, 3 * kDay},
        {2 * kDay, true, false, 2 * kDay},
        {4 * kDay, true, false, 0},
        {4 * kDay + 1, false, false, 0},
        {9 * kDay - 1, false, false, 0},
        {10 * kDay, true, true, 3 * kDay},
        {13 * kDay + 1, false, false, 0},
        {17 * kDay, true, true, 3 * kDay},
        {20 * kDay + 1, false, false, 0},
    };
    // One record runs through the cases in order: day 1 uses up the first window's flag, so day 2
    // is open but no longer met. The time left runs to the window's last second, day 4 - day 2 = 2
    // * kDay.
    for (const Case& c : cases) {
        if (c.met) data.PickCount = 3;
        const auto status = CastlePick::Check(data, kStart, kStart + c.at);
        EXPECT_EQ(status.open, c.open) << c.at;
        EXPECT_EQ(status.met, c.met) << c.at;
        if (c.open) {
            EXPECT_EQ(status.left, c.left) << c.at;
        }
        if (c.met) {
            EXPECT_EQ(data.PickCount, 0) << "the chain starts again at " << c.at;
        }
    }
    EXPECT_EQ(data.PickRefresh, (std::vector<bool>{false, false, false}));
}

TEST(CastlePickTest, ARecordWithoutItsWindowFlagsOpensTheWindowWithoutAPopUp) {
    CastleData data;
    // With one flag instead of three, even the first window, whose own flag is true, does not
    // count as met.
    data.PickRefresh = {true};
    const auto status = CastlePick::Check(data, kStart, kStart + kDay);
    EXPECT_TRUE(status.open);
    EXPECT_FALSE(status.met);
}

TEST(CastlePickTest, TakingTheLastRowWrapsTheChain) {
    game::CastlePickConfigs chain;
    for (int k = 0; k < 6; ++k) chain.List.push_back({-1, 0, {{game::CommodityType::Gold, 0, k}}});
    CastleData data;
    data.PickCount = 5;
    const auto* offer = CastlePick::Take(data, chain);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Items[0].Count, 5);
    EXPECT_EQ(data.PickCount, 0);
    EXPECT_FALSE(CastlePick::Take(data, game::CastlePickConfigs{})) << "an empty chain offers nothing";
}

}  // namespace

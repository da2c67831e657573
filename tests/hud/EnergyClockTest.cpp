/*
 * Checks the arithmetic of the energy clock, which turns elapsed time into points up to a cap and
 * moves the recovery time only by the periods it credited. It also checks where a row of one to
 * three reward slots is placed. Both are plain calculations, so no engine is started.
 */
#include <gtest/gtest.h>

#include "hud/EnergyClock.h"
#include "support/LogCapture.h"
#include "ui/RewardSlotRow.h"

namespace {

using game::EnergyClock;

// With a period of 120 s and a cap of 100, 250 s hold two periods: 50 becomes 52 and 10 s stay
// owed. From 99 only one point fits, so the recovery time moves by 120 s alone.
TEST(EnergyClockTest, CreditsWholePeriodsUpToTheCapAndKeepsTheRest) {
    constexpr int t = 1'000'000;
    struct Case {
        const char* what;
        int value, recovery;
        int wantValue, wantRecovery;
    } const cases[] = {
        {"two periods and a part", 50, t - 250, 52, t - 10},
        {"cut at the cap", 99, t - 250, 100, t - 130},
        {"not a whole period yet", 90, t - 119, 90, t - 119},
        {"630 s: five points, 30 s kept", 90, t - 630, 95, t - 30},
        {"a new player state from time 0", 0, 0, 100, 100 * 120},
        {"above the cap stays", 130, t - 1000, 130, t - 1000},
        {"a clock 300 s behind takes two points back", 50, t + 300, 48, t + 60},
        {"a clock less than a period behind changes nothing", 50, t + 100, 50, t + 100},
    };
    const EnergyClock clock(120, 100);
    for (const auto& c : cases) {
        testing_support::LogCapture log;
        int value = c.value, recovery = c.recovery;
        clock.Increase(value, recovery, t);
        EXPECT_EQ(value, c.wantValue) << c.what;
        EXPECT_EQ(recovery, c.wantRecovery) << c.what;
    }
}

TEST(EnergyClockTest, EventEnergyRegeneratesEveryTenMinutesUpToFifty) {
    const EnergyClock clock(600, 50);
    int value = 40, recovery = 0;
    clock.Increase(value, recovery, 100'000);
    EXPECT_EQ(value, 50);
    // Of the 166 periods elapsed only ten are credited, and 10 * 600 is 6000.
    EXPECT_EQ(recovery, 6000);
    EXPECT_EQ(clock.SecondsLeft(1000, 1100), 500);
}

// The span is 4'000'000'000 s, more than a 32-bit int holds, so the difference has to be taken in
// a wider type.
TEST(EnergyClockTest, AClockSpanBeyondThirtyTwoBitsDoesNotOverflow) {
    const EnergyClock clock(120, 100);
    int value = 0, recovery = -2'000'000'000;
    clock.Increase(value, recovery, 2'000'000'000);
    EXPECT_EQ(value, 100);
    EXPECT_EQ(recovery, -2'000'000'000 + 100 * 120);
}

// Two slots stand half the first spacing value either side of the centre, such as 240 giving -120
// and 120. Three use the second value in full, such as 190.
TEST(RewardSlotRowTest, SlotsAreCentredForOneTwoAndThreeRewards) {
    const game::RewardSlotRow::Spacing levelUp{220, 220, -124};
    const game::RewardSlotRow::Spacing levelInfo{240, 190, -94};
    struct Case {
        game::RewardSlotRow::Spacing spacing;
        int count;
        std::vector<float> xs;
    } const cases[] = {
        {levelUp, 1, {0}},         {levelUp, 2, {-110, 110}},   {levelUp, 3, {-220, 0, 220}},
        {levelInfo, 1, {0}},       {levelInfo, 2, {-120, 120}}, {levelInfo, 3, {-190, 0, 190}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < c.count; ++i)
            EXPECT_FLOAT_EQ(game::RewardSlotRow::SlotX(i, c.count, c.spacing), c.xs[i]) << c.count << " slot " << i;
}

}  // namespace

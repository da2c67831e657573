#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "core/UtilTools.h"
#include "events/common/PuzzleLives.h"

namespace {

using game::LivesRule;

TEST(PuzzleLivesTest, LivesComeBackOnePerIntervalUpToTheCap) {
    constexpr int kNow = 1'000'000;
    struct Case {
        LivesRule rule;
        int lives, since;  // seconds since the recovery time
        int livesAfter, recoveryAfter;  // the recovery time as seconds before now
        std::optional<int> left;
    };
    const Case cases[] = {
        {{5, 1800}, 2, 4000, 4, 400, 1400},        // 2 lives and 4000 s: 4, R + 3600
        {{5, 1800}, 4, 5000, 5, 0, std::nullopt},  // at the cap the clock stays at now
        {{5, 1800}, 2, 3 * 1800 + 60, 5, 0, std::nullopt},
        {{5, 1800}, 5, 99, 5, 0, std::nullopt},
        {{5, 1800}, 7, 99, 7, 0, std::nullopt},    // bought lives above the cap stay
        {{3, 7200}, 1, 7200 * 5, 3, 0, std::nullopt},
        {{3, 7200}, 2, 7100, 2, 7100, 100},
        {{5, 1800}, 0, 1800, 1, 0, 1800},
    };
    for (const Case& c : cases) {
        int lives = c.lives, recovery = kNow - c.since;
        EXPECT_EQ(c.rule.Refresh(lives, recovery, kNow), c.left) << c.lives << " after " << c.since;
        EXPECT_EQ(lives, c.livesAfter) << c.lives << " after " << c.since;
        EXPECT_EQ(kNow - recovery, c.recoveryAfter) << c.lives << " after " << c.since;
    }
    EXPECT_EQ(game::UtilTools::TimeCountDown(1400), "23m20s");
}

// A recovery time from a damaged save neither overflows nor grants more than the cap.
TEST(PuzzleLivesTest, AnAbsurdRecoveryTimeStaysInRange) {
    const LivesRule rule{5, 1800};
    int lives = 0, recovery = -2'000'000'000;
    EXPECT_FALSE(rule.Refresh(lives, recovery, 2'000'000'000));
    EXPECT_EQ(lives, 5);
    EXPECT_EQ(recovery, 2'000'000'000);
    lives = 1;
    recovery = std::numeric_limits<int>::max();
    EXPECT_EQ(rule.Refresh(lives, recovery, 1'000), std::numeric_limits<int>::max());
    EXPECT_EQ(lives, 1);
}

}  // namespace

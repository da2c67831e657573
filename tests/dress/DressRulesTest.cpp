/*
 * Checks the Dress event's rules as plain functions on data, with no canvas or panels. Most tests
 * run a table of cases, and the text or input streamed into a check tells which row failed. The
 * rows sit on both sides of the limits, so a changed bound or comparison shows up here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/DressData.h"
#include "events/dress/DressConfigs.h"
#include "events/dress/DressRules.h"

namespace {

using game::DressRules;
using Entry = DressRules::Entry;

// Builds one row per cost, with the house index equal to its place in the list; house 0 rewards
// 100 gold, house 1 200, and so on.
game::DressConfigs Houses(const std::vector<int>& costs) {
    game::DressConfigs configs;
    for (size_t i = 0; i < costs.size(); ++i) {
        game::DressItemConfigs row;
        row.Index = static_cast<int>(i);
        row.Count = costs[i];
        row.Reward = {{game::CommodityType::Gold, 0, 100 * static_cast<int>(i + 1)}};
        configs.List.push_back(row);
    }
    return configs;
}

TEST(DressRulesTest, OnlyTheCurrentHouseEntersAndOnlyAHouseNotStartedCosts) {
    const game::DressConfigs configs = Houses({10, 12, 15});
    struct Case {
        const char* what;
        int tokens, level, seconds, item;
        Entry entry;
        int left;
    };
    // A clock of 271 means not started and costs tokens; another value, 0 included, means the
    // house was already paid for. In the last row item 3 equals the level, but there are only
    // three houses, so it is refused all the same.
    const Case cases[] = {
        {"short of the cost", 10, 1, 271, 1, Entry::Short, 10},
        {"exactly the cost", 12, 1, 271, 1, Entry::Paid, 0},
        {"in progress: free", 0, 1, 120, 1, Entry::Free, 0},
        {"timed out and kept: free", 0, 1, 0, 1, Entry::Free, 0},
        {"a finished house", 50, 1, 271, 0, Entry::Refused, 50},
        {"a locked house", 50, 1, 271, 2, Entry::Refused, 50},
        {"every house finished", 50, 3, 271, 3, Entry::Refused, 50},
    };
    for (const Case& c : cases) {
        game::DressData data;
        data.Count = c.tokens;
        data.Level = c.level;
        data.DowncountTime = c.seconds;
        EXPECT_EQ(DressRules::Enter(data, configs, c.item), c.entry) << c.what;
        EXPECT_EQ(data.Count, c.left) << c.what;
    }
}

TEST(DressRulesTest, TheCurrentRowFallsBackToTheLastAndTheRewardRowToNone) {
    const game::DressConfigs configs = Houses({10, 12});
    EXPECT_EQ(DressRules::CurrentRow(configs, 1)->Count, 12);
    // Once the houses are all finished the level lies past the rows, and the last row stands in so
    // that a cost can still be shown.
    EXPECT_EQ(DressRules::CurrentRow(configs, 7)->Count, 12) << "past the rows: the last";
    EXPECT_EQ(DressRules::CurrentRow(game::DressConfigs{}, 0), nullptr);
    // The level counts finished houses, so the reward belongs to row level - 1. Level 0 has
    // finished none and level 3 would need a third row, so both give null.
    EXPECT_EQ(DressRules::RewardRow(configs, 1)->Index, 0) << "level 1 pays the first house";
    EXPECT_EQ(DressRules::RewardRow(configs, 0), nullptr);
    EXPECT_EQ(DressRules::RewardRow(configs, 3), nullptr);
}

TEST(DressRulesTest, FinishingResetsTheHouseCountsItAndNamesItsRow) {
    const game::DressConfigs configs = Houses({10, 12});
    game::DressData data;
    data.Count = 7;
    data.TipCount = 3;
    data.DowncountTime = 40;
    data.ParentScale = 1.5f;
    data.ParentPosition->x = 30;
    data.CompleteList = {1, 2};
    data.Adrift.resize(1);
    // The row returned is the house just finished, index 0, although Level has already gone up to
    // 1.
    const game::DressItemConfigs* row = DressRules::FinishHouse(data, configs);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Index, 0);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.DowncountTime, 271);
    EXPECT_FLOAT_EQ(data.ParentScale, 0.9f);
    EXPECT_FLOAT_EQ(data.ParentPosition->x, 0);
    EXPECT_TRUE(data.CompleteList.empty() && data.Adrift.empty());
    EXPECT_EQ(data.Count, 7) << "tokens and props carry over";
    EXPECT_EQ(data.TipCount, 3);
}

TEST(DressRulesTest, TheBoxGivesTheFirstThreeInOrderThenAnyFreeSlotOfTheCurrentTen) {
    // Stands in for the random choice and takes the last candidate, which makes the result
    // predictable. The first two cases give 1 and 3, not 10, because the first three goods don't
    // ask it.
    const auto last = [](int n) { return n - 1; };
    struct Case {
        const char* what;
        int slots;
        std::vector<int> taken;
        std::vector<int> candidates;
        int next;
    };
    // The group follows from how many goods are out: with ten taken, slots 11 to 20 are open. In
    // the fifth case slot 5 is free but not offered, since 12 to 20 still are. In the last case 11
    // and 12 are taken, so the earlier free slots 9 and 10 come back.
    const Case cases[] = {
        {"fresh", 12, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
        {"third", 12, {1, 2}, {3, 4, 5, 6, 7, 8, 9, 10}, 3},
        {"from the fourth at random", 12, {1, 2, 3}, {4, 5, 6, 7, 8, 9, 10}, 10},
        {"the next ten open once ten are out", 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12}, 12},
        {"a placed one back in the first ten", 24, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, {12, 13, 14, 15, 16, 17, 18, 19, 20}, 20},
        {"the group is out: any earlier free slot", 12, {11, 12, 1, 2, 3, 4, 5, 6, 7, 8}, {9, 10}, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DressRules::Candidates(c.slots, c.taken), c.candidates) << c.what;
        EXPECT_EQ(DressRules::NextGood(c.slots, c.taken, last), c.next) << c.what;
    }
    std::vector<int> all;
    for (int s = 1; s <= 8; ++s) all.push_back(s);
    EXPECT_FALSE(DressRules::NextGood(8, all, last).has_value()) << "an empty box gives nothing";
}

TEST(DressRulesTest, ADropTakesWithinADiamondOfSixtyAndOnlyWithItsPrerequisitesPlaced) {
    struct Case {
        float dx, dy;
        bool takes;
    };
    // The offsets are added without their signs: 50 + 10 = 60 takes and 61 doesn't. The pair 42,
    // 42 is less than 60 away in a straight line, yet its sum of 84 is refused.
    const Case cases[] = {{50, 10, true}, {50, 11, false}, {-60, 0, true}, {0, -60.5f, false}, {42, 42, false}, {-30, 30, true}};
    for (const Case& c : cases) EXPECT_EQ(DressRules::Coincides({c.dx, c.dy}), c.takes) << c.dx << "," << c.dy;
    EXPECT_TRUE(DressRules::PrerequisitesPlaced({}, {}));
    EXPECT_TRUE(DressRules::PrerequisitesPlaced({4}, {1, 4}));
    // One of two prerequisites is not enough, and an empty list asks for nothing.
    EXPECT_FALSE(DressRules::PrerequisitesPlaced({7, 8}, {7}));
    EXPECT_FALSE(DressRules::PrerequisitesPlaced({-1}, {1, 2})) << "a name that is no slot never stands";
}

TEST(DressRulesTest, APinchZoomsBetweenHalfAndNearlyDoubleAndCoincidingTouchesKeepTheScale) {
    struct Case {
        const char* what;
        float scale;
        engine::Vec2 a0, b0, a, b;
        float after;
    };
    // The scale changes by twice the relative change in distance: 100 to 110 is a tenth more and
    // adds 0.2, 100 to 80 takes 0.4 away. Results are held between 0.5 and 1.8. Touches that
    // started at one point have no distance to compare with, so the scale stays.
    const Case cases[] = {
        {"a tenth apart more", 1.0f, {0, 0}, {100, 0}, {0, 0}, {110, 0}, 1.2f},
        {"closer", 1.0f, {0, 0}, {100, 0}, {0, 0}, {80, 0}, 0.6f},
        {"floor", 0.6f, {0, 0}, {100, 0}, {0, 0}, {50, 0}, 0.5f},
        {"ceiling", 1.5f, {0, 0}, {100, 0}, {0, 0}, {300, 0}, 1.8f},
        {"previous touches at one point", 1.3f, {5, 5}, {5, 5}, {0, 0}, {200, 0}, 1.3f},
    };
    for (const Case& c : cases) EXPECT_NEAR(DressRules::PinchScale(c.scale, c.a0, c.b0, c.a, c.b), c.after, 1e-5) << c.what;
}

TEST(DressRulesTest, PanStaysWithinHalfTheOverhangOrHalfTheFreeSpace) {
    struct Case {
        float at, delta, shown, screen, after;
    };
    // A zoomed house 1400 wide on 1080 overhangs 320: 160 each side; one 700 wide has 190 each side.
    const Case cases[] = {{0, 100, 1400, 1080, 100}, {100, 100, 1400, 1080, 160}, {0, -500, 1400, 1080, -160},
                          {0, 300, 700, 1080, 190}, {0, -10, 1080, 1080, 0}};
    // The sum is clamped to the limit on either side: 100 + 100 = 200 is held at 160. A house
    // exactly as wide as the screen has no room and stays at 0.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DressRules::PanAxis(c.at, c.delta, c.shown, c.screen), c.after) << c.at << "+" << c.delta;
}

TEST(DressRulesTest, TheZoomButtonTurnsANormalViewToCloseAndAnyOtherBack) {
    struct Case {
        float scale, after;
        bool inFace;
    };
    // Scales from 0.8 to 1.0 count as the normal view and go to 1.2. Both a close view and one
    // zoomed out to 0.7 go back to 0.9, and ZoomInFace must agree with the button on each row.
    const Case cases[] = {{0.9f, 1.2f, true}, {0.8f, 1.2f, true}, {1.0f, 1.2f, true}, {1.2f, 0.9f, false}, {1.5f, 0.9f, false}, {0.7f, 0.9f, false}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DressRules::ZoomButton(c.scale), c.after) << c.scale;
        EXPECT_EQ(DressRules::ZoomInFace(c.scale), c.inFace) << c.scale;
    }
}

TEST(DressRulesTest, TheClockFlashesFromFifteenAndRunsOutBelowOne) {
    struct Case {
        int left, after;
        bool flash, out;
    };
    // Flash and time-out are judged by the value after the tick: 16 becomes 15 and flashes, 1
    // becomes 0 and runs out. A clock already at 0 stays there and reports the time-out again.
    const Case cases[] = {{271, 270, false, false}, {17, 16, false, false}, {16, 15, true, false},
                          {2, 1, true, false}, {1, 0, true, true}, {0, 0, true, true}};
    for (const Case& c : cases) {
        const DressRules::Tick tick = DressRules::Step(c.left);
        EXPECT_EQ(tick.left, c.after) << c.left;
        EXPECT_EQ(tick.flash, c.flash) << c.left;
        EXPECT_EQ(tick.timeOut, c.out) << c.left;
    }
}

TEST(DressRulesTest, TokensCountOnlyWhileTheEventShowsAndTheCardAndMapReadThem) {
    game::DressData data;
    DressRules::AddTokens(data, 1, false);
    EXPECT_EQ(data.Count, 10);
    DressRules::AddTokens(data, 1, true);
    EXPECT_EQ(data.Count, 11);
    struct Case {
        int count, cost;
        float fill;
        bool dot;
    };
    // The fill stops at 1 however many tokens there are. A cost of 0 shows a full bar without
    // dividing by it, but doesn't count as affordable.
    const Case cases[] = {{10, 12, 10.0f / 12, false}, {12, 12, 1, true}, {30, 12, 1, true}, {5, 0, 1, false}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DressRules::Fill(c.count, c.cost), c.fill) << c.count << "/" << c.cost;
        EXPECT_EQ(DressRules::Affords(c.count, c.cost), c.dot) << c.count << "/" << c.cost;
    }
    EXPECT_EQ(DressRules::ProgressText(10, 12), "<color=#FFFF42>10<color=#FFFFFF>/12");
}

}  // namespace

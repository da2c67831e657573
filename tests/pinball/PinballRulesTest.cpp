/*
 * Checks the static arithmetic of the pinball rules with small tables of worked cases, without a
 * panel, a physics step or a save. The launch, knob, kick and bet tests are independent calls with
 * fixed inputs. The track test carries state: the total and the levels already paid sit in one
 * record per case, and the two taking calls add to it, so their order is part of what is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/PinballData.h"
#include "events/pass_boards/engine/PassBoardConfigs.h"
#include "events/pinball/PinballRules.h"

namespace {

using game::PinballRules;

// Fills only the need of each row and leaves the other fields at their defaults, so the
// expectations rest on the thresholds alone.
std::vector<game::BaileyActivityItemConfigs> Track(const std::vector<int>& needs) {
    std::vector<game::BaileyActivityItemConfigs> rows;
    for (const int need : needs) {
        game::BaileyActivityItemConfigs row;
        row.Count = need;
        rows.push_back(row);
    }
    return rows;
}

TEST(PinballRulesTest, TheLaunchImpulseRunsFromLoWithoutAPullToHiAtTheFullPull) {
    struct Case {
        float pull, r1, r2, impulse;
    };
    // The impulse is linear between 7.8 + r1 and 18 + r2, so half the pull gives 7.8 + 10.2 / 2 =
    // 12.9. At either end only that end's random part counts.
    const Case cases[] = {{0, 0, 0, 7.8f},      {0, 0.25f, 0.3f, 8.05f}, {260, 0, 0, 18},
                          {260, 0.25f, 0.3f, 18.3f}, {130, 0, 0, 12.9f}};
    for (const Case& c : cases) EXPECT_NEAR(PinballRules::Impulse(c.pull, c.r1, c.r2), c.impulse, 1e-4) << c.pull;
    // The random parts are drawn inside the call, so only the range can be checked: at no pull it
    // is 7.8 to 7.8 + 0.25.
    for (int i = 0; i < 50; ++i) {
        const float tap = PinballRules::RandomImpulse(0);
        EXPECT_GE(tap, 7.8f);
        EXPECT_LE(tap, 8.05f);
    }
}

TEST(PinballRulesTest, TheKnobFollowsOnlyDownwardsToItsLowestPoint) {
    struct Case {
        float knob, diff, after;
    };
    // A drag adds its difference only when it is negative, and the sum stops at -552: -500 - 200
    // would be -700.
    const Case cases[] = {{-292, -50, -342}, {-342, 30, -342}, {-500, -200, -552}, {-552, -1, -552}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PinballRules::KnobAfterDrag(c.knob, c.diff), c.after) << c.knob << " " << c.diff;
    // The pull is the distance below the rest height: -292 - (-552) = 260.
    EXPECT_FLOAT_EQ(PinballRules::Pull(-552), 260);
    EXPECT_FLOAT_EQ(PinballRules::SpringSeconds(0), 0.1f);
    EXPECT_FLOAT_EQ(PinballRules::SpringSeconds(260), 0.2f);
}

TEST(PinballRulesTest, KicksGoTwoUnitsTowardsSmallerXAndYAndSkipTheCentre) {
    struct Case {
        engine::Vec2 ball;
        float x, y;
    };
    // The larger offset becomes 2 and the other keeps its proportion: {1, 8} gives 2 * 1 / 8 =
    // 0.25. Signs are dropped, so {6, 3} and {-6, -3} kick alike.
    const Case cases[] = {{{6, 3}, -2, -1}, {{-6, -3}, -2, -1}, {{0, 4}, 0, -2}, {{1, 8}, -0.25f, -2}};
    for (const Case& c : cases) {
        const auto kick = PinballRules::Kick({0, 0}, c.ball);
        ASSERT_TRUE(kick.has_value());
        EXPECT_FLOAT_EQ(kick->x, c.x);
        EXPECT_FLOAT_EQ(kick->y, c.y);
    }
    EXPECT_FALSE(PinballRules::Kick({5, 5}, {5, 5}).has_value()) << "a ball on the centre gives no direction";
}

TEST(PinballRulesTest, BetsPocketsAndTheCombo) {
    EXPECT_EQ(PinballRules::NextMul(1), 2);
    EXPECT_EQ(PinballRules::NextMul(2), 5);
    EXPECT_EQ(PinballRules::NextMul(5), 10);
    EXPECT_EQ(PinballRules::NextMul(10), 1);
    EXPECT_EQ(PinballRules::NextMul(3), 1) << "a bet from a bad save starts over";
    // Pocket 4 is worth 10, times the combo of 10, times the bet of 10.
    EXPECT_EQ(PinballRules::Payout(4, 10, 10), 1000) << "the highest payout";
    EXPECT_EQ(PinballRules::Payout(7, 0, 2), 2) << "a ball with no combo still counts once";
    EXPECT_EQ(PinballRules::NextHit(9), 10);
    EXPECT_EQ(PinballRules::NextHit(10), 10);
    EXPECT_EQ(PinballRules::PocketOf("4"), 4);
    // Zero means no pocket. The whole name has to match, so "wall4" and "44" do not count as
    // pocket 4.
    for (const char* name : {"0", "8", "wall4", "44", ""}) EXPECT_EQ(PinballRules::PocketOf(name), 0) << name;
}

// Needs of 10, 20 and 30: levels end at 10, 30 and 60.
TEST(PinballRulesTest, TheTrackPaysEveryLevelPassedOnceAndTheLastOnceReached) {
    const auto rows = Track({10, 20, 30});
    struct Case {
        int total;
        std::vector<int> paid;
        int level, base;
        std::vector<int> due;
    };
    const Case cases[] = {
        {0, {}, 0, 0, {}},
        {10, {}, 0, 0, {}},             // an exact need shows the level full and waits
        {11, {}, 1, 10, {0}},           // passed: paid
        {11, {0}, 1, 10, {}},           // never twice
        {45, {}, 2, 30, {0, 1}},        // one payout across two levels pays both
        {60, {0, 1}, 2, 30, {2}},       // the last level pays once reached
        {999, {0}, 2, 60, {1, 2}},      // past the end: the last level, everything unpaid
        {999, {0, 1, 2}, 2, 60, {}},
    };
    for (const Case& c : cases) {
        game::PinballData data;
        data.New = c.total;
        data.Get = c.paid;
        const game::PinballLevel at = PinballRules::LevelOf(rows, c.total);
        EXPECT_EQ(at.level, c.level) << c.total;
        EXPECT_EQ(at.base, c.base) << c.total;
        // Returns every due level but records the last one only through TakeLastLevel. For 999
        // with {0} paid it returns {1, 2}, and the record grows to two entries here and to three
        // below.
        EXPECT_EQ(PinballRules::TakeDueLevels(rows, data), c.due) << c.total;
        // The last level waits for its panel's close, so the event does not end under it.
        const bool lastDue = !c.due.empty() && c.due.back() == 2;
        EXPECT_EQ(data.Get.size(), c.paid.size() + c.due.size() - (lastDue ? 1 : 0)) << c.total;
        EXPECT_EQ(PinballRules::TakeLastLevel(rows, data), lastDue) << c.total;
        EXPECT_FALSE(PinballRules::TakeLastLevel(rows, data)) << "never twice";
        EXPECT_EQ(data.Get.size(), c.paid.size() + c.due.size()) << c.total;
    }
    EXPECT_EQ(PinballRules::AllCount(rows), 60);
    EXPECT_TRUE(PinballRules::DueLevels({}, game::PinballData{}).empty()) << "no track pays nothing";
}

}  // namespace

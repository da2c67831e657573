/*
 * Checks every easing curve for what they share, exact ends and no jumps, and then single curves
 * against values worked out by hand. The shared checks walk the Ease enum by number. That way they
 * cover curves that have no entry in the table of known values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Ease.h"
#include "engine/Math.h"

namespace {

using engine::Ease;
using engine::EaseValue;

// Counts on InOutBounce being the last value and on the values running from 0 without gaps; a
// curve added after it would not be tested.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(Ease, EveryCurveIsPinnedAtBothEnds) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        // Exact equality on purpose: the ends are fixed values, and input outside 0 to 1 gives the
        // nearer end. NaN counts as the start, and an overshoot of 3 doesn't move the end.
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
        EXPECT_EQ(EaseValue(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f, 3.0f), 1.0f);
    }
}

TEST(Ease, EveryCurveIsContinuous) {
    // Wrong halves of an in-out curve or a wrong constant show up as a jump.
    for (int i = 0; i < kEaseCount; ++i) {
        const auto e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(EaseValue(e, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(EaseValue(e, 1 - 1e-6f), 1.0f, 0.01f);
        // A step of 0.0005 may change the value by at most 0.05. Steep curves stay below that, a
        // jump doesn't.
        for (float t = 0.01f; t < 1.0f; t += 0.01f)
            EXPECT_NEAR(EaseValue(e, t), EaseValue(e, t + 0.0005f), 0.05f) << "at " << t;
    }
}

TEST(Ease, KnownValues) {
    struct Case { Ease ease; float t; float expected; };
    // Some of the sums: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, InExpo at 0.5 is 2 to the power
    // -5, and OutBounce first touches 1 at 1 / 2.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1 - std::cos(engine::kPi / 4)},
        {Ease::OutSine, 0.5f, std::sin(engine::kPi / 4)},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::OutBack, 0.5f, 1 + 2.70158f * -0.125f + 1.70158f * 0.25f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    // The two halves of an in-out curve meet in the middle, at 0.5.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
        EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-5f) << static_cast<int>(e);
}

TEST(Ease, BackAndElasticOvershoot) {
    // The formula in the table above gives about 1.088 here.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.5f), 1.08f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);
    // Without overshoot the back curve is a plain cubic.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0.0f), EaseValue(Ease::OutCubic, 0.5f), 1e-6f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.5f, 3.0f), EaseValue(Ease::OutBack, 0.5f));
    float highest = 0;
    for (float t = 0; t <= 1; t += 0.01f) highest = std::max(highest, EaseValue(Ease::OutElastic, t));
    EXPECT_GT(highest, 1.1f);
}

}  // namespace

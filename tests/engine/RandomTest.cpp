/*
 * Draws many values from fixed seeds, so that a failure can be repeated, and checks bounds,
 * repeatability and the shapes random points must stay in.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "engine/Random.h"

using engine::Random;

TEST(Random, IntegerRangeExcludesTheUpperBoundAndEmptyRangesGiveMin) {
    Random::InitState(1);
    struct Case { int min, max; };
    // The distance from INT_MIN to INT_MAX does not fit in an int, so a plain max - min would
    // overflow. The last case leaves one possible result, INT_MAX - 1.
    for (const Case c : {Case{0, 1}, Case{-3, 3}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 1, INT_MAX}}) {
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_TRUE(v >= c.min && v < c.max) << c.min << ".." << c.max << " gave " << v;
        }
    }
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-3, 3));
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
    // With no value to choose from, min comes back, also for reversed bounds: 7 and 3 give 7.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random::InitState(2);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
        // Unlike the int form, reversed float bounds still give a value between the two.
        const float r = Random::Range(2.0f, 1.0f);
        ASSERT_TRUE(r >= 1.0f && r <= 2.0f) << r;
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, SameSeedSameStreamAndPointsStayInTheirShapes) {
    Random::InitState(42);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Value();
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
    for (int i = 0; i < 1000; ++i) {
        const engine::Vec2 c = Random::InsideUnitCircle();
        // The small margin allows for float rounding in the computed length.
        ASSERT_LE(std::hypot(c.x, c.y), 1.0f + 1e-6f);
        const engine::Vec3 s = Random::OnUnitSphere();
        ASSERT_NEAR(std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z), 1.0f, 1e-5f);
        const engine::Vec3 in = Random::InsideUnitSphere();
        ASSERT_LE(std::sqrt(in.x * in.x + in.y * in.y + in.z * in.z), 1.0f + 1e-6f);
    }
}

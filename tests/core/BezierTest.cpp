/*
 * Checks quadratic and cubic curve evaluation, the sampled paths built on it, and the helpers that
 * place a control point beside a segment. The path tests tie the samples back to the single-point
 * functions, so both must keep the same parameter rule. Interior points are compared within a
 * tolerance, while curve ends are compared exactly because a path has to land on its target.
 */
#include "core/Bezier.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

const Vec3 kStart{0, 0, 0}, kControl{2, 4, 0}, kEnd{4, 0, 1};

TEST(Bezier, PathsLeaveOutTheStartAndEndOnTheEnd) {
    for (const int count : {-3, 0}) {
        EXPECT_TRUE(Bezier::Bezier2Path(kStart, kControl, kEnd, count).empty());
        EXPECT_TRUE(Bezier::Bezier3Path(kStart, kControl, kControl, kEnd, count).empty());
        EXPECT_TRUE(Bezier::GetBeizerPointList(count, kStart, kControl, kEnd).empty());
    }
    // One sample means t = 1, so the list holds the end point and nothing else.
    EXPECT_EQ(Bezier::Bezier2Path(kStart, kControl, kEnd, 1), std::vector<Vec3>{kEnd});
    EXPECT_EQ(Bezier::GetBeizerPointList(1, kStart, kControl, kEnd), std::vector<Vec3>{kEnd});

    const auto path = Bezier::Bezier2Path(kStart, kControl, kEnd, 4);
    ASSERT_EQ(path.size(), 4u);
    // The first of four samples sits at t = 1/4, not at 0, which is how the start stays out of the
    // list.
    ExpectNear(path[0], Bezier::Bezier2(kStart, kControl, kEnd, 0.25f));
    EXPECT_EQ(path.back(), kEnd);
    const auto cubic = Bezier::Bezier3Path(kStart, kControl, {6, -2, 0}, kEnd, 3);
    ASSERT_EQ(cubic.size(), 3u);
    EXPECT_EQ(cubic.back(), kEnd);
    ExpectNear(cubic[0], Bezier::Bezier3(kStart, kControl, {6, -2, 0}, kEnd, 1.0f / 3));
}

TEST(Bezier, QuadraticFormsAgree) {
    for (const float t : {0.0f, 0.1f, 0.5f, 0.77f, 1.0f})
        ExpectNear(Bezier::Bezier2(kStart, kControl, kEnd, t), Bezier::BezierPoint(kStart, kControl, kEnd, t));
    // By hand at t = 0.5 the weights are 0.25, 0.5, 0.25: x = 0 + 1 + 1, y = 0 + 2 + 0, z = 0.25.
    ExpectNear(Bezier::Bezier2(kStart, kControl, kEnd, 0.5f), {2, 2, 0.25f});
    EXPECT_EQ(Bezier::Bezier2(kStart, kControl, kEnd, 0), kStart);
    EXPECT_EQ(Bezier::Bezier3(kStart, kControl, kControl, kEnd, 1), kEnd);
}

TEST(Bezier, ControlPointIsPushedAcrossThePath) {
    // Upwards in the screen plane: the push goes towards +x for a positive offset.
    ExpectNear(Bezier::CalcControlPos({0, 0, 0}, {0, 10, 0}, 3, 2), {3, 5, 0});
    ExpectNear(Bezier::CalcControlPos({0, 0, 0}, {0, 10, 0}, -3, 2), {-3, 5, 0});
    // Swapping the two ends keeps the push on the same side.
    ExpectNear(Bezier::CalcControlPos({0, 10, 0}, {0, 0, 0}, 3, 2), {3, 5, 0});
    // The direction is (0.6, 0.8), so the push is 5 * (0.8, -0.6) = (4, -3), added to the midpoint
    // (3, 4).
    ExpectNear(Bezier::CalcControlPos({0, 0, 0}, {6, 8, 0}, 5, 2), {3 + 4, 4 - 3, 0});
    ExpectNear(Bezier::CalcControlPosUp({0, 0, 0}, {10, 0, 0}, 2, {0, 1, 0}), {5, 2, 0});
}

TEST(Bezier, ParallelOrEmptyPathsGiveThePlainMidpoint) {
    ExpectNear(Bezier::CalcControlPos({0, 1, 0}, {10, 1, 0}, 7, 2), {5, 1, 0});
    // The last argument divides the sum of the ends: (2 + 2) / 4 = 1. Only a divisor of 2 gives
    // the true midpoint.
    ExpectNear(Bezier::CalcControlPos({2, 2, 2}, {2, 2, 2}, 7, 4), {1, 1, 1});
    // An up vector along the path leaves no sideways direction, so the offset of 7 has no effect.
    ExpectNear(Bezier::CalcControlPosUp({0, 0, 0}, {0, 4, 0}, 7, {0, 1, 0}), {0, 2, 0});
    ExpectNear(Bezier::CalcControlPosUp({1, 1, 1}, {1, 1, 1}, 7, {0, 1, 0}), {1, 1, 1});
    // Far below the normalising threshold, the push must not blow up.
    ExpectNear(Bezier::CalcControlPos({0, 0, 0}, {0, 1e-4f, 0}, 7, 2), {0, 0.5e-4f, 0});
}

}  // namespace
}  // namespace game

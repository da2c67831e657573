/*
 * Checks paths first as plain geometry, then as tweens that carry a node along them. The geometry
 * tests build TweenPath values directly and sample them with a fraction of the length from 0 to 1,
 * so they need no fixture. The last test uses the TweenTest fixture, starts local and world paths
 * on a node and moves the clock by hand with Step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/Node.h"
#include "engine/TweenPath.h"

namespace tween_test {
namespace {

using namespace engine;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_LT(Vec3::Distance(a, b), 1e-4f) << a.x << "," << a.y << "," << a.z;
}

TEST(TweenPath, WalksByDistance) {
    const TweenPath line({{0, 0, 0}, {10, 0, 0}, {10, 30, 0}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(line.length(), 40);
    // The legs are 10 and 30 long, so 0.25 of the total 40 is the corner. Equal shares per leg
    // would put 0.5 there instead of 10 up the second leg.
    ExpectNear(line.At(0.25f), {10, 0, 0});
    ExpectNear(line.At(0.5f), {10, 10, 0});
    EXPECT_EQ(line.At(1), Vec3(10, 30, 0));

    const TweenPath curve({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, PathType::CatmullRom, 10);
    EXPECT_GT(curve.length(), 2 * Vec3::Distance({0, 0, 0}, {10, 10, 0}) - 0.5f);
    EXPECT_NEAR(curve.At(0.5f).x, 10, 0.05f);  // the middle point, by symmetry
    EXPECT_NEAR(curve.At(0.5f).y, 10, 0.05f);
    Vec3 previous = curve.At(0);
    for (float u = 0.01f; u <= 1; u += 0.01f) {
        // An even walk covers about 1% of the length per sample; the 2% limit catches jumps and
        // uneven speed.
        EXPECT_LT(Vec3::Distance(previous, curve.At(u)), curve.length() * 0.02f) << u;
        previous = curve.At(u);
    }
}

TEST(TweenPath, DegeneratePathsStayPut) {
    EXPECT_EQ(TweenPath({}, PathType::Linear, 10).At(0.5f), Vec3());
    EXPECT_EQ(TweenPath({{1, 2, 3}}, PathType::CatmullRom, 10).At(0.5f), Vec3(1, 2, 3));
    // Coinciding points give a path of no length, and the negative last argument must not break
    // sampling either.
    EXPECT_EQ(TweenPath({{1, 2, 3}, {1, 2, 3}}, PathType::CatmullRom, -4).At(0.5f), Vec3(1, 2, 3));
}

TEST_F(TweenTest, PathTweensStartWhereTheNodeStands) {
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({100, 0, 0});
    Node* n = parent->AddChild("n");
    n->SetLocalPosition({0, 0, 5});
    // The path starts at the node's local (0,0,5) and is 20 long, so 0.5 of 2 seconds covers 5
    // units. Planar2D keeps z at 5 although the points say 50.
    Tweens::LocalPath(n, {{10, 0, 50}, {10, 10, 50}}, 2, PathType::Linear, PathMode::Planar2D).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(n->localPosition(), {5, 0, 5});
    Step(1.5f);
    EXPECT_EQ(n->localPosition(), Vec3(10, 10, 5));

    // With SetSpeedBased the 5 is units per second. The node stands at world (110,10,5), 10 units
    // from the goal, so the trip takes 2 seconds.
    Tweens::Path(n, {{110, 20, 5}}, 5, PathType::CatmullRom).SetSpeedBased().SetEase(Ease::Linear);
    Step(1);
    EXPECT_NEAR(n->position().y, 15, 1e-3f);
    Step(1);
    EXPECT_EQ(n->position(), Vec3(110, 20, 5));
}

}  // namespace
}  // namespace tween_test

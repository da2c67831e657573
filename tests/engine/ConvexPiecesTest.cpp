/*
 * Cuts outlines into convex pieces and checks them by their geometry, then asks the physics point
 * test about colliders with the same outlines. The first tests don't rely on one particular way of
 * cutting: any set of pieces passes if it is convex, small and adds up to the outline's area. The
 * point tests then check the result as a collider uses it, with its node's position and scale
 * applied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ConvexPieces.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "support/EngineTest.h"

using engine::Collider2D;
using engine::ColliderShape2D;
using engine::Node;
using engine::Physics2D;
using engine::Vec2;
using engine::Vec3;

namespace {

// Shoelace formula: the sum of the cross products of neighbouring points, halved. The modulo joins
// the last point to the first. The sign gives the winding: a square of side 10 yields 100
// counter-clockwise and -100 clockwise, and an empty list yields 0.
float Area(const std::vector<Vec2>& v) {
    float a = 0;
    for (size_t i = 0; i < v.size(); ++i) a += v[i].x * v[(i + 1) % v.size()].y - v[(i + 1) % v.size()].x * v[i].y;
    return a / 2;
}

// Tips and notches take turns, wound clockwise; each notch is a reflex corner that a convex piece
// can't contain.
const std::vector<Vec2> kStar = {{0, 120},  {35, 40},  {120, 35}, {50, -20},  {75, -110},
                                 {0, -55},  {-75, -110}, {-50, -20}, {-120, 35}, {-35, 40}};
// Wound counter-clockwise, with its one reflex corner at (-30, -30): the foot runs right along the
// bottom, the stem up the left side.
const std::vector<Vec2> kEll = {{-100, -100}, {100, -100}, {100, -30}, {-30, -30}, {-30, 100}, {-100, 100}};

// A regular polygon, counter-clockwise from (r, 0). Its corners lie on the circle and its edges a
// little inside it.
std::vector<Vec2> Circle(int n, float r) {
    std::vector<Vec2> v;
    for (int i = 0; i < n; ++i)
        v.push_back({r * std::cos(6.2831853f * static_cast<float>(i) / static_cast<float>(n)),
                     r * std::sin(6.2831853f * static_cast<float>(i) / static_cast<float>(n))});
    return v;
}

// Takes its own copy, so the caller's outline keeps its order.
std::vector<Vec2> Reversed(std::vector<Vec2> v) { return {v.rbegin(), v.rend()}; }

// Every piece is convex, counter-clockwise and small enough, and together they cover the outline.
TEST(ConvexPiecesTest, PiecesAreConvexSmallAndCoverTheOutlineWhateverItsWinding) {
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
        size_t pieces;  // 0: more than one
    };
    const Case cases[] = {
        {"a convex square stays whole", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
        {"a clockwise square stays whole", Reversed({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 1},
        {"a ten-pointed star", kStar, 0},
        {"an L", kEll, 0},
        {"a clockwise L", Reversed(kEll), 0},
        {"a convex outline of twelve points", Circle(12, 50), 0},
    };
    for (const Case& c : cases) {
        // At most eight points to a piece. This is why the twelve-point outline is cut although it
        // is convex already.
        const auto pieces = engine::ConvexPieces(c.outline, 8);
        if (c.pieces) EXPECT_EQ(pieces.size(), c.pieces) << c.what;
        else EXPECT_GT(pieces.size(), 1u) << c.what;
        float covered = 0;
        for (const auto& piece : pieces) {
            EXPECT_TRUE(engine::IsConvex(piece)) << c.what;
            EXPECT_LE(piece.size(), 8u) << c.what;
            // A positive area means counter-clockwise, and it also rules out a piece that is only
            // a line.
            EXPECT_GT(Area(piece), 0) << c.what;
            covered += Area(piece);
        }
        // A gap lowers the sum and an overlap raises it. The outline's area may be negative when
        // it is clockwise, hence fabs.
        EXPECT_NEAR(covered, std::fabs(Area(c.outline)), 0.01f * std::fabs(Area(c.outline))) << c.what;
    }
}

TEST(ConvexPiecesTest, AnOutlineWithNoInsideGivesNoPieces) {
    // Two points, then four on one line: neither outline encloses anything.
    EXPECT_TRUE(engine::ConvexPieces({{0, 0}, {1, 1}}, 8).empty());
    EXPECT_TRUE(engine::ConvexPieces({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 8).empty());
}

class PointTestTest : public testing_support::EngineTest {};

// The point test over a collider's pieces: inside every piece, in the notches between them and
// outside, as its node (moved, scaled) places it.
TEST_F(PointTestTest, APointIsInsideAPolygonExactlyWhereItsOutlineHoldsIt) {
    // The point is in world space. For the halved L, (40, -30) is (80, -60) in the outline's own
    // units and so in the foot, while the world point (80, -60) is now beyond its edge at 50. For
    // the small star, (-16, -7) is one unit above the node, which is (0, 100) in the outline.
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
        Vec3 at;
        float scale;
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {"star centre", kStar, {0, 0, 0}, 1, {0, 0}, true},
        {"star top point", kStar, {0, 0, 0}, 1, {0, 100}, true},
        {"star left point", kStar, {0, 0, 0}, 1, {-100, 32}, true},
        {"star lower right leg", kStar, {0, 0, 0}, 1, {60, -85}, true},
        {"star notch between top and right", kStar, {0, 0, 0}, 1, {60, 70}, false},
        {"star notch between the legs", kStar, {0, 0, 0}, 1, {0, -90}, false},
        {"ell foot", kEll, {0, 0, 0}, 1, {80, -60}, true},
        {"ell stem", kEll, {0, 0, 0}, 1, {-60, 80}, true},
        {"ell hollow", kEll, {0, 0, 0}, 1, {50, 50}, false},
        {"ell moved: its hollow", kEll, {500, 0, 0}, 1, {550, 50}, false},
        {"ell moved: its foot", kEll, {500, 0, 0}, 1, {580, -60}, true},
        {"ell halved: the old foot is outside", kEll, {0, 0, 0}, 0.5f, {80, -60}, false},
        {"ell halved: its foot", kEll, {0, 0, 0}, 0.5f, {40, -30}, true},
        {"twelve points: near the rim", Circle(12, 50), {0, 0, 0}, 1, {45, 0}, true},
        // A scene's objects are a unit or two across, below Box2D's weld distance at our scale.
        {"a small star: its point", kStar, {-16, -8, 0}, 0.01f, {-16, -7}, true},
        {"a small star: three units off", kStar, {-16, -8, 0}, 0.01f, {-16, -11.2f}, false},
        {"twelve points: outside", Circle(12, 50), {0, 0, 0}, 1, {55, 0}, false},
    };
    for (const Case& c : cases) {
        Node* n = Node::Create(c.what);
        n->SetLocalPosition(c.at);
        n->SetLocalScale({c.scale, c.scale, 1});
        auto* collider = n->AddComponent<Collider2D>();
        collider->shape = ColliderShape2D::Polygon;
        collider->points = c.outline;
        // No frame has run since the fields were set, so the query has to work from the collider
        // as it is now.
        EXPECT_EQ(Physics2D::Get().OverlapPoint(*collider, c.point), c.inside) << c.what;
        // This loop runs no frames, so the node is removed at once and not left for a later frame.
        Node::DestroyImmediate(n);
    }
}

}  // namespace

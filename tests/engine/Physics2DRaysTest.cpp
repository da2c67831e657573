#include <cmath>

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "support/EngineTest.h"

using engine::Collider2D;
using engine::ColliderShape2D;
using engine::Node;
using engine::Physics2D;
using engine::Vec2;

namespace {

engine::RayHit2D RayCast2D(Vec2 from, Vec2 dir, float reach, int layer = engine::Layers::kDefault) {
    return Physics2D::Get().RayCast(from, dir, reach, layer);
}
std::vector<engine::RayHit2D> RayCastAll2D(Vec2 from, Vec2 dir, float reach) {
    return Physics2D::Get().RayCastAll(from, dir, reach);
}

class Physics2DRaysTest : public testing_support::EngineTest {
protected:
    static Collider2D* Box(const char* name, Vec2 at, Vec2 size, float angle = 0, float scale = 1) {
        Node* n = Node::Create(name);
        n->SetLocalPosition({at.x, at.y, 0});
        n->SetLocalEulerAngles({0, 0, angle});
        n->SetLocalScale({scale, scale, 1});
        auto* c = n->AddComponent<Collider2D>();
        c->size = size;
        return c;
    }
};

// Colliders need no body: a ray meets every enabled shape on an active node, where its node's
// rotation and scale put it.
TEST_F(Physics2DRaysTest, TheFirstHitIsTheNearestEnteredShapeWithinReach) {
    Collider2D* near = Box("near", {100, 0}, {20, 20});
    Box("far", {200, 0}, {20, 20});
    Box("turned", {0, 100}, {20, 20}, 45);
    Box("scaled", {0, -100}, {10, 10}, 0, 2);
    auto* circle = Node::Create("circle")->AddComponent<Collider2D>();
    circle->shape = ColliderShape2D::Circle;
    circle->radius = 10;
    circle->node()->SetLocalPosition({-100, 0, 0});
    struct Case {
        Vec2 from, dir;
        float reach;
        const char* hit;  // null: nothing
        float distance;
        Vec2 point;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, 300, "near", 90, {90, 0}},
        {{0, 0}, {5, 0}, 300, "near", 90, {90, 0}},  // the direction's length does not matter
        {{0, 0}, {1, 0}, 89, nullptr, 0, {}},
        {{0, 0}, {0, 1}, 300, "turned", 100 - 14.1421f, {0, 100 - 14.1421f}},
        {{0, 0}, {0, -1}, 300, "scaled", 90, {0, -90}},
        {{0, 0}, {-1, 0}, 300, "circle", 90, {-90, 0}},
        {{100, 0}, {1, 0}, 300, "far", 90, {190, 0}},  // starting inside a shape does not report it
        {{0, 11}, {1, 0}, 300, nullptr, 0, {}},        // passing just beside
        {{0, 0}, {0, 0}, 300, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from.x << "," << c.from.y << " toward " << c.dir.x << "," << c.dir.y);
        const engine::RayHit2D hit = RayCast2D(c.from, c.dir, c.reach);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->node()->name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-3);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-3);
    }

    near->SetEnabled(false);
    EXPECT_EQ(RayCast2D({0, 0}, {1, 0}, 300).collider->node()->name(), "far");
    near->SetEnabled(true);
    near->node()->SetActive(false);
    EXPECT_EQ(RayCast2D({0, 0}, {1, 0}, 300).collider->node()->name(), "far");
}

TEST_F(Physics2DRaysTest, AllHitsComeNearestFirstEachOnce) {
    Box("c", {300, 0}, {20, 20});
    Box("a", {100, 0}, {20, 20});
    Box("b", {200, 0}, {20, 20});
    auto* polygon = Node::Create("wedge")->AddComponent<Collider2D>();
    polygon->shape = ColliderShape2D::Polygon;
    polygon->points = {{-10, -10}, {10, -10}, {0, 10}};
    polygon->node()->SetLocalPosition({400, 0, 0});
    std::vector<std::string> names;
    std::vector<float> distances;
    for (const engine::RayHit2D& hit : RayCastAll2D({0, 0}, {1, 0}, 1000)) {
        names.push_back(hit.collider->node()->name());
        distances.push_back(hit.distance);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "wedge"}));
    EXPECT_NEAR(distances.back(), 395, 1e-3);
    EXPECT_EQ(RayCastAll2D({0, 0}, {1, 0}, 250).size(), 2u);
}

// A ray is cast from a layer: the collision matrix decides which layers it meets, and the
// ignore-raycast layer is never met; a collider on a body is met as one without.
TEST_F(Physics2DRaysTest, RaysMeetOnlyTheLayersTheMatrixLetsTheCasterMeet) {
    constexpr int kPieces = 8, kLids = 9;
    Box("ignored", {50, 0}, {20, 20})->node()->SetLayer(engine::Layers::kIgnoreRaycast);
    Box("lid", {100, 0}, {20, 20})->node()->SetLayer(kLids);
    Box("piece", {200, 0}, {20, 20})->node()->SetLayer(kPieces);
    Collider2D* body = Box("body", {300, 0}, {20, 20});
    body->node()->AddComponent<engine::Rigidbody2D>();
    Physics2D::Get().SetCollision(kPieces, kLids, false);
    struct Case {
        int caster;
        const char* first;
        size_t all;
    };
    for (const Case c : {Case{engine::Layers::kDefault, "lid", 3}, Case{kPieces, "piece", 2}, Case{kLids, "lid", 2}}) {
        SCOPED_TRACE(c.caster);
        const engine::RayHit2D hit = RayCast2D({0, 0}, {1, 0}, 1000, c.caster);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->node()->name(), c.first);
        EXPECT_EQ(Physics2D::Get().RayCastAll({0, 0}, {1, 0}, 1000, c.caster).size(), c.all);
    }
    EXPECT_NEAR(RayCast2D({400, 0}, {-1, 0}, 1000).distance, 90, 1e-3) << "the body's collider";
}

// A concave outline is met where it is drawn, not as its hull: a ray through the notch of a U
// passes; an outline of more points than one Box2D polygon holds is met all the same.
TEST_F(Physics2DRaysTest, ConcaveAndManyPointedOutlinesAreMetWhereTheyAreDrawn) {
    auto* u = Node::Create("u")->AddComponent<Collider2D>();
    u->shape = ColliderShape2D::Polygon;
    // Arms from x 0-10 and 30-40, joined below y 10; the notch is open upwards.
    u->points = {{0, 0}, {40, 0}, {40, 40}, {30, 40}, {30, 10}, {10, 10}, {10, 40}, {0, 40}};
    u->node()->SetLocalPosition({100, 0, 0});
    auto* round = Node::Create("round")->AddComponent<Collider2D>();
    round->shape = ColliderShape2D::Polygon;
    for (int k = 0; k < 12; ++k) {
        const float a = static_cast<float>(k) * 3.14159265f / 6;
        round->points.push_back({20 * std::cos(a), 20 * std::sin(a)});
    }
    round->node()->SetLocalPosition({0, 300, 0});
    struct Case {
        Vec2 from, dir;
        const char* hit;
        float distance;
    };
    const Case cases[] = {
        {{120, 100}, {0, -1}, "u", 90},   // down through the notch onto its floor
        {{150, 30}, {-1, 0}, "u", 10},    // from the right: the right arm first
        {{120, 30}, {1, 0}, "u", 10},     // from inside the notch (outside the outline) into an arm
        {{105, 30}, {1, 0}, nullptr, 0},  // from inside an arm: nothing entered
        {{0, 200}, {0, 1}, "round", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from.x << "," << c.from.y);
        const engine::RayHit2D hit = RayCast2D(c.from, c.dir, 500);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->node()->name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-2);
    }
}

}  // namespace

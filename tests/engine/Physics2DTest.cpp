/*
 * Checks 2D physics through nodes: overlap queries, body types, hinges, the layer matrix,
 * fixed-rate stepping, unit scale and loading from templates. Helpers place a node, give it a
 * collider and then a body; one frame lets the body join the world, after which Step or Advance
 * moves time on without further frames. Results are mostly read from node positions, since the
 * simulation writes the motion of dynamic bodies back to their nodes. Two tests reset the engine
 * midway so that separate runs can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/NodeTreeReader.h"
#include "engine/Physics2D.h"
#include "support/EngineTest.h"

using engine::BodyType2D;
using engine::Collider2D;
using engine::ColliderShape2D;
using engine::HingeJoint2D;
using engine::Node;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;

namespace {

class Physics2DTest : public testing_support::EngineTest {
protected:
    static Physics2D& physics() { return Physics2D::Get(); }

    static Collider2D* Box(Node* n, Vec2 size) {
        auto* c = n->AddComponent<Collider2D>();
        c->shape = ColliderShape2D::Box;
        c->size = size;
        return c;
    }
    static Collider2D* Circle(Node* n, float radius) {
        auto* c = n->AddComponent<Collider2D>();
        c->shape = ColliderShape2D::Circle;
        c->radius = radius;
        return c;
    }
    static Node* At(const std::string& name, Vec3 p, float angle = 0) {
        Node* n = Node::Create(name);
        n->SetLocalPosition(p);
        n->SetLocalEulerAngles({0, 0, angle});
        return n;
    }
    static Rigidbody2D* Body(Node* n, BodyType2D type) {
        auto* b = n->AddComponent<Rigidbody2D>();
        b->SetBodyType(type);
        return b;
    }
    static void Steps(int n) {
        // Calls Step directly, bypassing Advance and the remainder it carries, so n is the exact
        // number of steps.
        for (int i = 0; i < n; ++i) physics().Step();
    }
};

// The cover test: shapes as their nodes place them, whatever the matrix says.
TEST_F(Physics2DTest, OverlapFollowsShapesPlacedByTheirNodesAndIgnoresTheMatrix) {
    struct Case {
        const char* what;
        Vec3 circleAt;
        float plateAngle;
        Vec3 plateScale;
        bool overlaps;
    };
    // The plate spans x -100 to 100 and y -20 to 20, and the circle's radius is 20. At x 115 the
    // circle reaches back to 95 and overlaps; at 125 it reaches only 105. Turned by 90 degrees,
    // the plate extends to y 100, past the circle's lowest point at 70; scaled by 1.5, it extends
    // to x 150, past the circle's near side at 120.
    const Case cases[] = {
        {"circle inside the plate", {0, 0, 0}, 0, {1, 1, 1}, true},
        {"circle touching the edge", {115, 0, 0}, 0, {1, 1, 1}, true},
        {"circle clear of the edge", {125, 0, 0}, 0, {1, 1, 1}, false},
        {"clear until the plate turns", {0, 90, 0}, 90, {1, 1, 1}, true},
        {"clear until the plate grows", {140, 0, 0}, 0, {1.5f, 1, 1}, true},
    };
    engine::Layers::Register(20, "OverlapA");
    engine::Layers::Register(21, "OverlapB");
    physics().SetCollision(20, 21, false);
    for (const Case& c : cases) {
        Node* plate = At("plate", {0, 0, 0}, c.plateAngle);
        plate->SetLocalScale(c.plateScale);
        plate->SetLayer(20);
        Collider2D* box = Box(plate, {200, 40});
        Node* screw = At("screw", c.circleAt);
        screw->SetLayer(21);
        Collider2D* circle = Circle(screw, 20);
        // Asked both ways round, since the answer must not depend on which collider comes first.
        EXPECT_EQ(physics().Overlap(*circle, *box), c.overlaps) << c.what;
        EXPECT_EQ(physics().Overlap(*box, *circle), c.overlaps) << c.what;
        Node::DestroyImmediate(plate);
        Node::DestroyImmediate(screw);
    }
    // A polygon answers by its own outline, not its bounding box.
    Node* wedge = At("wedge", {0, 0, 0});
    auto* tri = wedge->AddComponent<Collider2D>();
    tri->shape = ColliderShape2D::Polygon;
    tri->points = {{-100, -100}, {100, -100}, {-100, 100}};
    // The slanted side lies on x + y = 0. The circle at (-50, -50) is inside; the one at (70, 70)
    // is within the bounding box but 140 / sqrt(2), about 99, away from that side, far beyond its
    // radius of 10.
    EXPECT_TRUE(physics().Overlap(*Circle(At("in", {-50, -50, 0}), 10), *tri));
    EXPECT_FALSE(physics().Overlap(*Circle(At("out", {70, 70, 0}), 10), *tri));
}

TEST_F(Physics2DTest, ABodyStaysUntilMadeDynamicThenFallsAndItsNodeFollows) {
    physics().SetGravity({0, -1000});
    Node* plate = At("plate", {10, 0, 5}, 30);
    Box(plate, {100, 20});
    Rigidbody2D* body = Body(plate, BodyType2D::Static);
    RunFrames(1);
    ASSERT_TRUE(body->simulated());
    Steps(30);
    EXPECT_FLOAT_EQ(plate->position().y, 0);

    // A kinematic body is carried by its node, not by gravity.
    body->SetBodyType(BodyType2D::Kinematic);
    plate->SetLocalPosition({10, 50, 5});
    Steps(30);
    EXPECT_FLOAT_EQ(plate->position().y, 50);

    body->SetBodyType(BodyType2D::Dynamic);
    Steps(60);  // one second: about half of g t²
    // Half of 1000 * 1 * 1 is 500; the tolerance of 25 allows for integrating in 60 separate steps
    // instead of continuously.
    EXPECT_NEAR(plate->position().y, 50 - 500, 25);
    EXPECT_NEAR(plate->position().x, 10, 0.01);
    // The simulation works in x and y, so the node's z has to come through unchanged.
    EXPECT_FLOAT_EQ(plate->position().z, 5);
    EXPECT_LT(body->velocity().y, -900);

    plate->SetActive(false);  // leaves the world with its node
    EXPECT_FALSE(body->simulated());
    EXPECT_EQ(physics().bodyCount(), 0);
}

TEST_F(Physics2DTest, AHingedBodySwingsAroundItsAnchorWhichStaysPut) {
    Node* plate = At("plate", {0, 0, 0});
    Box(plate, {200, 40});
    Rigidbody2D* body = Body(plate, BodyType2D::Static);
    auto* hinge = plate->AddComponent<HingeJoint2D>();
    RunFrames(1);
    hinge->SetAnchor({-80, 0});  // off until switched on: the anchor moves nothing
    EXPECT_FALSE(hinge->connected());
    hinge->SetEnabled(true);
    body->SetBodyType(BodyType2D::Dynamic);
    // The joint exists as soon as the hinge is enabled, with no frame or step in between.
    ASSERT_TRUE(hinge->connected());
    Steps(30);
    // Maps the anchor from the plate to the world: while the hinge holds, this point stays near
    // (-80, 0) however far the plate has turned.
    const Vec3 pin = plate->TransformPoint({-80, 0, 0});
    EXPECT_NEAR(pin.x, -80, 1);
    EXPECT_NEAR(pin.y, 0, 1);
    // An angle of 330 and one of -30 are the same turn; remainder brings both to -30, within -180
    // to 180, so the sign shows the direction of the swing.
    const float turned = std::remainder(plate->eulerAngles().z, 360.0f);
    EXPECT_LT(turned, -5) << "the free end swung down";

    hinge->SetEnabled(false);  // let go: the whole plate falls
    Steps(30);
    // The formerly pinned point itself has to drop, which a plate still swinging on its hinge
    // would not show.
    EXPECT_LT(plate->TransformPoint({-80, 0, 0}).y, -50);
}

TEST_F(Physics2DTest, TheMatrixDecidesWhichLayersCollide) {
    engine::Layers::Register(22, "Floor");
    engine::Layers::Register(23, "Ghost");
    engine::Layers::Register(24, "Solid");
    physics().SetCollision(22, 23, false);
    Node* floor = At("floor", {0, -100, 0});
    floor->SetLayer(22);
    Box(floor, {1000, 20});
    Body(floor, BodyType2D::Static);
    Node* ghost = At("ghost", {-200, 0, 0});
    ghost->SetLayer(23);
    Box(ghost, {40, 40});
    Body(ghost, BodyType2D::Dynamic);
    Node* solid = At("solid", {200, 0, 0});
    solid->SetLayer(24);
    Box(solid, {40, 40});
    Body(solid, BodyType2D::Dynamic);
    RunFrames(1);
    Steps(120);
    // The floor's top is at -100 + 10 = -90, and the box's half height of 20 puts its centre at
    // -70.
    EXPECT_NEAR(solid->position().y, -70, 2);  // rests on the floor
    EXPECT_LT(ghost->position().y, -300);      // passes through it
    EXPECT_TRUE(physics().Collides(24, 22));
    // Asked with the layers in the opposite order to the SetCollision call, so the setting has to
    // hold for the pair either way round.
    EXPECT_FALSE(physics().Collides(23, 22));
}

// The stage runs whole 1/60 s steps and carries the remainder; a stall catches up at most five.
TEST_F(Physics2DTest, TheStageStepsAtAFixedRateWhateverTheFrameLength) {
    auto fallAfter = [&](const std::vector<float>& frames) {
        // Each run starts on a fresh engine, so nothing from the run before, such as leftover
        // time, affects the height it returns.
        testing_support::ResetEngine();
        Node* n = At("n", {0, 0, 0});
        Box(n, {10, 10});
        Body(n, BodyType2D::Dynamic);
        RunFrames(1);  // joins the world; installs the stage
        EXPECT_TRUE(engine::Engine::Get().HasStage(engine::FrameStage::Physics2D));
        for (float f : frames) physics().Advance(f);
        return n->position().y;
    };
    const float steps = Physics2D::kStep;
    const float three = fallAfter({steps * 3});
    // A frame of 1.5 steps runs one and carries 0.5; the next has 2.0 to spend and runs two, three
    // in all. The six half steps below also add up to three.
    EXPECT_FLOAT_EQ(fallAfter({steps * 1.5f, steps * 1.5f}), three);
    EXPECT_FLOAT_EQ(fallAfter({steps * 0.5f, steps * 0.5f, steps * 0.5f, steps * 0.5f, steps * 0.5f, steps * 0.5f}), three);
    // Ten seconds would be 600 steps, but the cap makes the fall equal to that of five.
    EXPECT_FLOAT_EQ(fallAfter({10.0f}), fallAfter({steps * 5}));
}

// The scale converts world units to metres: a plate twice as big and twice as far, under twice
// the gravity, at twice the scale, moves exactly as the plain one does.
TEST_F(Physics2DTest, OneScaleConvertsWorldUnits) {
    physics().SetScale(100);
    physics().SetGravity({0, -1000});
    Node* a = At("a", {0, 0, 0});
    Box(a, {50, 50});
    Body(a, BodyType2D::Dynamic);
    RunFrames(1);
    Steps(20);
    const float plain = a->position().y;
    testing_support::ResetEngine();
    // In metres the two runs are identical: the box is 50 / 100 = 100 / 200 = 0.5 wide and gravity
    // is 1000 / 100 = 2000 / 200 = 10. Equal falls in metres are then twice as long in world units
    // at the doubled scale.
    physics().SetScale(200);
    physics().SetGravity({0, -2000});
    Node* b = At("b", {0, 0, 0});
    Box(b, {100, 100});
    Body(b, BodyType2D::Dynamic);
    RunFrames(1);
    Steps(20);
    EXPECT_NEAR(b->position().y, plain * 2, 0.01);
}

TEST_F(Physics2DTest, TemplatesNameBodiesShapesAndHinges) {
    // Has to come before FromText, which finds component types by their registered names.
    engine::RegisterPhysics2DComponents();
    const auto tree = engine::NodeTreeReader::FromText(
        R"({"name": "plate", "components": [
              {"type": "Collider2D", "shape": 1, "points": [[0, 0], [10, 0], [0, 10]]},
              {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 2},
              {"type": "HingeJoint2D", "anchor": [3, 4]}]})",
        "plate", "plate");
    ASSERT_TRUE(tree);
    const auto* c = tree->GetComponent<Collider2D>();
    ASSERT_TRUE(c);
    // The template gives enums as numbers, and shape 1 reads back as Polygon.
    EXPECT_EQ(c->shape, ColliderShape2D::Polygon);
    EXPECT_EQ(c->points.size(), 3u);
    EXPECT_FLOAT_EQ(tree->GetComponent<Rigidbody2D>()->gravityScale, 2);
    EXPECT_FLOAT_EQ(tree->GetComponent<HingeJoint2D>()->anchor.y, 4);
    // The template leaves enabled out, so the hinge keeps its default of off and holds nothing
    // until it is switched on.
    EXPECT_FALSE(tree->GetComponent<HingeJoint2D>()->enabled);
}

}  // namespace

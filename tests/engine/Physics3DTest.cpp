#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "engine/Physics3D.h"

using namespace engine;

namespace {

class Physics3DTest : public testing_support::EngineTest {
protected:
    // A body joins the world when its node becomes active, with the fields it has then.
    static Node* Item(const std::string& name, Vec3 at, const Body3D& shape) {
        Node* item = Node::Create(name);
        item->SetActive(false);
        item->SetLocalPosition(at);
        Body3D* body = item->AddComponent<Body3D>();
        body->shape = shape.shape;
        body->size = shape.size;
        body->radius = shape.radius;
        body->height = shape.height;
        body->points = shape.points;
        body->mass = shape.mass;
        item->SetActive(true);
        return item;
    }
    static Node* Floor() {
        Body3D floor;
        floor.size = {4, 0.1f, 4};
        floor.mass = 0;
        return Item("floor", {0, -0.05f, 0}, floor);
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics3D::Get().Step();
    }
};

Body3D Shape(const char* kind) {
    Body3D b;
    b.shape = kind;
    b.size = {0.2f, 0.2f, 0.2f};
    b.radius = 0.1f;
    b.height = 0.1f;
    if (std::string(kind) == "hull") b.points = {{0.1f, 0, 0}, {-0.1f, 0, 0}, {0, 0.1f, 0}, {0, -0.1f, 0}, {0, 0, 0.1f}, {0, 0, -0.1f}};
    return b;
}

// Each collider falls onto the floor and its node rests where its lowest point touches it.
TEST_F(Physics3DTest, EveryColliderComesToRestOnTheFloor) {
    struct Case {
        const char* shape;
        float restHeight;  // the centre's height above the floor
    };
    const Case cases[] = {{"box", 0.1f}, {"sphere", 0.1f}, {"capsule", 0.15f}, {"hull", 0.058f}};  // an octahedron rests on a face
    Floor();
    for (const Case& c : cases) {
        Node* item = Item(c.shape, {0, 1, 0}, Shape(c.shape));
        Steps(180);
        EXPECT_NEAR(item->position().y, c.restHeight, 0.02f) << c.shape;
        Node::DestroyImmediate(item);
    }
}

// The pull is set at run time: turned upward, a resting body leaves the floor.
TEST_F(Physics3DTest, GravitySetAtRunTimeWakesRestingBodies) {
    Floor();
    Node* item = Item("box", {0, 0.5f, 0}, Shape("box"));
    Steps(120);
    const float rest = item->position().y;
    Physics3D::Get().SetGravity({0, 9.81f, 0});
    Steps(30);
    EXPECT_GT(item->position().y, rest + 0.5f);
    Physics3D::Get().Reset();
    EXPECT_FLOAT_EQ(Physics3D::Get().gravity().y, -9.81f);
}

// A node moved by code takes its body along, at rest; the frame's physics stage steps the world.
TEST_F(Physics3DTest, MovedNodesCarryTheirBodiesAndTheStageStepsTheWorld) {
    Floor();
    Node* item = Item("box", {0, 0.1f, 0}, Shape("box"));
    Steps(60);
    item->SetLocalPosition({1, 2, 0});
    EXPECT_TRUE(Engine::Get().HasStage(FrameStage::Physics3D));
    RunFrames(1);
    EXPECT_NEAR(item->position().x, 1, 1e-4f);
    EXPECT_LT(item->position().y, 2);
    EXPECT_GT(item->position().y, 1.99f) << "one 1/60 s step from rest";
    RunFor(3);
    EXPECT_NEAR(item->position().y, 0.1f, 0.02f);
}

// A pick through the view on top goes to the nearest body that takes picks, as a pointer down
// and up; a body on the ignored layer in front of it lets the pick through.
TEST_F(Physics3DTest, CameraPicksDeliverPointerDownAndUpToTheNearestBody) {
    Node* eye = Node::Create("eye");
    eye->SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(2);
    camera->SetDepth(1);
    std::vector<std::string> log;
    Physics3D::Get().SetGravity({0, 0, 0});
    Node* nearer = Item("nearer", {0, 0, -1}, Shape("sphere"));
    Node* farther = Item("farther", {0, 0, 1}, Shape("box"));
    Item("glass", {0, 0, -3}, Shape("box"))->SetLayer(Physics3D::kIgnoreRaycastLayer);
    nearer->AddComponent<ui_test::Recorder>(PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up), &log);
    farther->AddComponent<ui_test::Recorder>(PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up), &log);
    ASSERT_EQ(Camera::top(), camera);
    const auto hits = Physics3D::PickAll(*camera, {540, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].node, nearer);
    EventSystem::Get().PointerDown(0, {540, 960});
    EventSystem::Get().PointerUp(0, {540, 960});
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"nearer:down", "nearer:up"}));
    EXPECT_TRUE(Physics3D::PickAll(*camera, {100, 100}).empty());
}

}  // namespace

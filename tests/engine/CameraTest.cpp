/*
 * Checks the orthographic camera's conversions between screen, viewport and world, its visibility
 * tests and the choice of the main camera. Most expected values follow from two numbers: the
 * orthographic size is half the view's height, and that times the aspect is half its width. The
 * screen size and the list of cameras are static and shared by all cameras, so the fixture sets
 * the screen to 1080 x 1920 before and after each test.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Camera::SetScreenSize(1080, 1920);
    }
    void TearDown() override {
        Camera::SetScreenSize(1080, 1920);
        EngineTest::TearDown();
    }

    // The camera belongs to its new node, so the returned pointer is good only while that node
    // lives.
    static Camera* Make(const char* name, Vec3 position, float size) {
        Node* node = Node::Create(name);
        node->SetLocalPosition(position);
        auto* camera = node->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
};

// Compares each axis on its own, so a failure shows which one is off; the text tells which round
// of a loop it came from.
void ExpectNear(Vec3 a, Vec3 b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST_F(CameraTest, ScreenAndWorldRoundTripAtSeveralSizesAndPositions) {
    struct Screen { int w, h; };
    const Screen screens[] = {{1080, 1920}, {1920, 1080}, {750, 1334}};
    const float sizes[] = {2, 15, 30};
    const Vec3 positions[] = {{0, 0, -30}, {-12, -14, -30}, {215.77f, -95, -30}};
    auto* camera = Make("Main", {}, 5);
    for (const Screen s : screens)
        for (const float size : sizes)
            for (const Vec3 p : positions) {
                Camera::SetScreenSize(s.w, s.h);
                camera->node()->SetLocalPosition(p);
                camera->SetOrthographicSize(size);
                const std::string what = std::to_string(s.w) + "x" + std::to_string(s.h) + " size " + std::to_string(size);
                const float aspect = static_cast<float>(s.w) / static_cast<float>(s.h);
                // The screen's centre is under the camera; its top-right corner is half the view away.
                ExpectNear(camera->ScreenToWorldPoint({s.w / 2.0f, s.h / 2.0f, 30}), {p.x, p.y, 0}, 1e-3f, what);
                ExpectNear(camera->ScreenToWorldPoint({float(s.w), float(s.h), 30}),
                           {p.x + size * aspect, p.y + size, 0}, 1e-3f, what);
                // A corner, an inner point at another depth and a point near the right edge must
                // all come back, depth included. The tolerance of 0.05 is in pixels here, not
                // world units.
                for (const Vec3 screen : {Vec3{0, 0, 30}, Vec3{123, 456, 10}, Vec3{float(s.w) - 1, 7.5f, 30}})
                    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 0.05f, what);
            }
}

TEST_F(CameraTest, ViewportCornersAndVisibleHalfWidth) {
    auto* camera = Make("Main", {-12, -14, -30}, 15);
    EXPECT_NEAR(camera->halfExtents().x, 8.4375f, 1e-5f);  // 15 x 9/16
    struct Corner { Vec3 viewport; Vec3 world; };
    // The view's edges are the camera's position plus or minus its half extents: x is -12 -+
    // 8.4375, y is -14 - 15 = -29 and -14 + 15 = 1.
    const Corner corners[] = {
        {{0, 0, 30}, {-12 - 8.4375f, -29, 0}},
        {{1, 0, 30}, {-12 + 8.4375f, -29, 0}},
        {{0, 1, 30}, {-12 - 8.4375f, 1, 0}},
        {{1, 1, 30}, {-12 + 8.4375f, 1, 0}},
    };
    for (const Corner& c : corners) {
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world, 1e-3f, "to world");
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, 1e-5f, "to viewport");
    }
    // 540 / 1080 = 0.5 and 480 / 1920 = 0.25; the depth of 3 passes through unchanged.
    ExpectNear(camera->ScreenToViewportPoint({540, 480, 3}), {0.5f, 0.25f, 3}, 1e-6f, "screen to viewport");

    // A camera of its own size ignores the screen.
    camera->SetPixelSize(100, 100);
    EXPECT_FLOAT_EQ(camera->aspect(), 1);
    // With aspect 1 the half width is 15 as well, so the top-right corner is (-12 + 15, -14 + 15)
    // = (3, 1).
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 30}), {3, 1, 0}, 1e-4f, "square");
}

TEST_F(CameraTest, VisibilityOfPointsRectsAndBoxes) {
    auto* camera = Make("Main", {0, 0, -30}, 10);  // sees x in [-5.625, 5.625], y in [-10, 10]
    EXPECT_TRUE(camera->IsVisible(Vec3{5, 9, 0}));
    EXPECT_FALSE(camera->IsVisible(Vec3{6, 0, 0}));
    EXPECT_FALSE(camera->IsVisible(Vec3{0, 0, -40})) << "behind the camera";
    // A Rect starts at its lower corner: this one begins at (5, 9), inside the view, while the
    // next begins at x = 5.7, just right of the 5.625 edge.
    EXPECT_TRUE(camera->IsVisible(Rect{5, 9, 4, 4})) << "overlaps a corner";
    EXPECT_FALSE(camera->IsVisible(Rect{5.7f, -2, 4, 4}));
    // The second vector is the box's full size. A width of 3 reaches from -7 to -5.5, inside the
    // edge at -5.625; a width of 2 reaches only -6.
    EXPECT_TRUE(camera->IsVisible(Vec3{-7, 0, 0}, Vec3{3, 1, 1}));
    EXPECT_FALSE(camera->IsVisible(Vec3{-7, 0, 0}, Vec3{2, 1, 1}));
    EXPECT_FALSE(camera->IsVisible(Vec3{0, 0, 2000}, Vec3{1, 1, 1})) << "beyond the far plane";

    // Turned a quarter about its view axis, the view's long side lies along x.
    camera->node()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(camera->IsVisible(Vec3{9, 0, 0}));
    EXPECT_FALSE(camera->IsVisible(Vec3{0, 9, 0}));
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstAndDepthOrdersThem) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* ui = Make("UiCamera", {}, 5);
    auto* town = Make("TownCamera", {}, 15);
    EXPECT_EQ(Camera::main(), ui);
    town->node()->SetTag(Camera::kMainTag);
    EXPECT_EQ(Camera::main(), town);
    // A disabled camera doesn't count, even with the tag, so the choice falls back to the other
    // one.
    town->SetEnabled(false);
    EXPECT_EQ(Camera::main(), ui);
    town->SetEnabled(true);

    ui->SetDepth(10);
    // The lower depth comes first, although town was created after ui.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{town, ui}));
    Node::Destroy(town->node());
    // Let a frame pass so that the destroy has taken effect before the cameras are asked for.
    RunFrames(1);
    EXPECT_EQ(Camera::main(), ui);
    ui->node()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    testing_support::LogCapture warnings;
    auto* camera = Make("Other", {}, 5);
    camera->SetOrthographicSize(0);
    camera->SetOrthographicSize(std::nanf(""));
    Camera::SetScreenSize(0, 100);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
    EXPECT_EQ(Camera::screenWidth(), 1080);
    // One problem for each refused call: size 0, size NaN and a screen of width 0. The old values
    // stay in force.
    EXPECT_EQ(warnings.Problems(), 3);
}

}  // namespace

/*
 * Checks the camera's limits, zoom, flights and shake against fixed numbers. The limits depend on
 * the orthographic size, so the tests about limits set the size first and then have the range
 * computed. The flight and shake tests place the camera by hand and run time forward until the
 * callback is due.
 */
#include <gtest/gtest.h>

#include "TownFixture.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "town/CameraMgr.h"
#include "town/DragCamera.h"

namespace town_test {
namespace {

using CameraMgrTest = TownFixture;

TEST_F(CameraMgrTest, LimitsFollowTheSizeAndScreenShape) {
    camera().MainCamera->SetOrthographicSize(15);
    camera().SetCameraRange();
    EXPECT_NEAR(camera().X_Max, 215.77f, 1e-3f);
    EXPECT_NEAR(camera().X_Min, -125.77f, 1e-3f);
    EXPECT_NEAR(camera().Y_Max, 75.8f, 1e-3f);
    EXPECT_NEAR(camera().Y_Min, -95.0f, 1e-3f);
    // Wider than the world: the lower limit wins (min first, then max).
    camera().MainCamera->SetOrthographicSize(200);
    camera().AdaptCameraRange();
    const engine::Vec3 p = camera().MainCamera->node()->localPosition();
    EXPECT_FLOAT_EQ(p.y, camera().Y_Min);
    EXPECT_FLOAT_EQ(p.z, -30);
}

// From size 15, a factor of 100 stops at the upper bound 30 and 0.01 at the lower bound 2. The
// last case freezes the size, so even a modest factor leaves it at 15.
TEST_F(CameraMgrTest, ZoomStaysInsideItsRangeUnlessFrozen) {
    struct Case { float start, factor; bool change; float expected; };
    for (const Case c : {Case{15, 100, true, 30}, Case{15, 0.01f, true, 2}, Case{15, 1.5f, false, 15}}) {
        camera().MainCamera->SetOrthographicSize(c.start);
        camera().SetIsChangeSize(c.change);
        camera().ChangeCameraSize(c.factor);
        EXPECT_FLOAT_EQ(camera().BackMainCameraOrthoSize(), c.expected) << c.factor;
    }
}

TEST_F(CameraMgrTest, FlightTimeComesFromDistanceWithAFloor) {
    struct Case { float distance, seconds; };
    for (const Case c : {Case{400, 10}, Case{2, 0.1f}}) {
        camera().IsUpdateCameraSize = false;
        // The limits are opened wide for both the camera manager and its drag helper, so that a
        // target 400 units away is not cut short.
        camera().X_Max = camera().Y_Max = 1000;
        camera().X_Min = camera().Y_Min = -1000;
        camera().DragMgr->SetRange(1000, -1000, 1000, -1000);
        camera().MainCamera->node()->SetLocalPosition({0, 0, -30});
        bool arrived = false;
        camera().MainCameraMoveAnimation({c.distance, 0, 0}, 15, 0, [&] { arrived = true; }, 0);
        RunFor(c.seconds * 0.9);
        EXPECT_FALSE(arrived) << c.distance;
        // The extra 0.7 seconds leaves room for the arrival callback, while the check at nine
        // tenths proves the flight was not too quick.
        RunFor(c.seconds * 0.1 + 0.7);
        EXPECT_TRUE(arrived) << c.distance;
        EXPECT_FLOAT_EQ(camera().MainCamera->node()->localPosition().x, c.distance);
    }
}

TEST_F(CameraMgrTest, ShakeEndsWhereItBeganAndReportsOnce) {
    camera().MainCamera->node()->SetLocalPosition({3, 4, -30});
    int reports = 0;
    // Only calls that say the shake is done are counted, so progress reports would not disturb the
    // expected one.
    camera().StartVibrate([&](bool done) { reports += done ? 1 : 0; });
    RunFrames(340);
    EXPECT_FALSE(camera().IsVibrate);
    EXPECT_EQ(reports, 1);
    const engine::Vec3 p = camera().MainCamera->node()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, 4);
}

// The requested area is far larger than the world, so the limits come out the same as those
// computed for size 15.
TEST_F(CameraMgrTest, CallersAreaIsCutToTheWorld) {
    camera().MainCamera->SetOrthographicSize(15);
    camera().OutsideSetCamera(1000, -1000, 1000, -1000);
    EXPECT_FALSE(camera().IsUpdateCameraSize);
    EXPECT_NEAR(camera().X_Max, 215.77f, 1e-3f);
    EXPECT_NEAR(camera().Y_Min, -95.0f, 1e-3f);
}

}  // namespace
}  // namespace town_test

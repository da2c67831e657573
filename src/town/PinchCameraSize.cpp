/*
 * Once per Update, turns the change in the fingers' spread, and separately the mouse wheel, into a
 * scale, from which Pinch derives the value it passes to the camera manager.
 */
#include "town/PinchCameraSize.h"

#include <cmath>

#include "engine/Input.h"
#include "town/CameraMgr.h"

namespace game {
namespace {

float Spread(const std::vector<engine::Input::Touch>& fingers, bool before) {
    engine::Vec2 centre{};
    for (const auto& f : fingers) centre = centre + (before ? f.position - f.deltaPosition : f.position);
    centre = centre / static_cast<float>(fingers.size());
    float sum = 0;
    for (const auto& f : fingers) sum += engine::Vec2::Distance(before ? f.position - f.deltaPosition : f.position, centre);
    return sum / static_cast<float>(fingers.size());
}

}  // namespace

float PinchCameraSize::FingerScale() {
    const auto fingers = filter_.Fingers();
    if (fingers.size() < 2) return 1;
    const float before = Spread(fingers, true);
    const float now = Spread(fingers, false);
    // The old spread is 0 when the fingers shared one point; 1 then means no zoom and avoids a
    // division by zero.
    return before > 0 ? now / before : 1;
}

void PinchCameraSize::Pinch(float scale) {
    if (scale == 1 || !std::isfinite(scale) || !CameraMgr) return;
    const float s = std::pow(scale, sensitivity);
    // Mirrors the scale around 1: at sensitivity 1, a spread growing from 100 to 110 gives 1.1 and
    // passes 0.9.
    CameraMgr->ChangeCameraSize(2 - s);
}

void PinchCameraSize::Update() {
    Pinch(FingerScale());
    const float wheel = engine::Input::scrollDelta();
    if (wheel != 0) Pinch(1 + wheel * kWheelStep);
}

}  // namespace game

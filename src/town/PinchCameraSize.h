#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "town/FingerFilter.h"

namespace game {

class CameraMgr;

// Two-finger pinch zoom of the town camera; in the window the mouse wheel pinches.
class PinchCameraSize : public engine::Behaviour {
public:
    static constexpr float kWheelStep = 0.1f;  // pinch scale of one wheel notch

    engine::Handle<game::CameraMgr> CameraMgr;
    float sensitivity = 1;
    float damping = -1;
    engine::Vec3 remainingScale{};

    float Sensitivity() const { return sensitivity; }
    void SetSensitivity(float v) { sensitivity = v; }
    float Damping() const { return damping; }
    void SetDamping(float v) { damping = v; }

    // One pinch step of the given scale (spread now / spread before).
    void Pinch(float scale);
    void Update() override;

private:
    float FingerScale();
    FingerFilter filter_;
};

}  // namespace game

#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "town/FingerFilter.h"

namespace game {

// Drag to pan the node it sits on (the town camera), with optional damping and inertia,
// clamped to the camera's limits.
class DragCamera : public engine::Behaviour {
public:
    float Sensitivity = 1;
    float Damping = -1;  // below 0: no smoothing
    float Inertia = 0;
    engine::Vec3 remainingDelta{};
    float X_Max = 0, X_Min = 0, Y_Max = 0, Y_Min = 0;

    void SetRange(float yMax, float yMin, float xMax, float xMin);
    // One step with a world delta of the fingers' centre; `touching` says whether any finger is down.
    void Step(engine::Vec3 worldDelta, bool touching, float deltaTime);

    void LateUpdate() override;

private:
    engine::Vec3 FingerDelta(bool& touching);
    FingerFilter filter_;
};

}  // namespace game

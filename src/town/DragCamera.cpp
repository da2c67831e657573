/*
 * Pans the node once per frame: the movement of the fingers' centre becomes a world delta, and
 * Step moves the node against it, so the scene follows the fingers. Movement that smoothing holds
 * back stays in remainingDelta and is carried into the next frame.
 */
#include "town/DragCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace game {
namespace {

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

void DragCamera::SetRange(float yMax, float yMin, float xMax, float xMin) {
    Y_Max = yMax;
    Y_Min = yMin;
    X_Max = xMax;
    X_Min = xMin;
}

engine::Vec3 DragCamera::FingerDelta(bool& touching) {
    const auto fingers = filter_.Fingers();
    touching = !fingers.empty();
    engine::Camera* camera = node()->GetComponent<engine::Camera>();
    if (fingers.empty() || !camera) return {};
    engine::Vec2 now{}, before{};
    for (const auto& f : fingers) {
        now = now + f.position;
        // The old centre is taken over the same fingers as the new one, so putting down or lifting
        // a finger does not make the camera jump.
        before = before + (f.position - f.deltaPosition);
    }
    const float n = static_cast<float>(fingers.size());
    const engine::Vec3 a = camera->ScreenToWorldPoint({before.x / n, before.y / n, 30});
    const engine::Vec3 b = camera->ScreenToWorldPoint({now.x / n, now.y / n, 30});
    return b - a;
}

void DragCamera::Step(engine::Vec3 worldDelta, bool touching, float deltaTime) {
    engine::Node* self = node();
    const engine::Vec3 remembered = self->localPosition();
    // Moves in world space only to read the change back in local space; the position set at the
    // end replaces this one.
    self->SetPosition(self->position() - worldDelta * Sensitivity);
    remainingDelta = remainingDelta + (self->localPosition() - remembered);
    // Share of the remaining movement applied now: 1 with negative Damping, about 0.63 with
    // Damping 10 and a step of 0.1.
    const float f = Damping < 0 ? 1 : 1 - std::exp(-Damping * deltaTime);
    engine::Vec3 next = Lerp(remainingDelta, {}, f);
    // After release this gives back part of the decay, so the rest runs out more slowly the nearer
    // Inertia is to 1.
    if (!touching && Inertia > 0 && Damping > 0) next = Lerp(next, remainingDelta, Inertia);
    engine::Vec3 p = remembered + remainingDelta - next;
    remainingDelta = next;
    // While the limits keep their default 0, x and y are held at 0; z is not limited.
    p.x = std::max(std::min(p.x, X_Max), X_Min);
    p.y = std::max(std::min(p.y, Y_Max), Y_Min);
    self->SetLocalPosition(p);
}

void DragCamera::LateUpdate() {
    bool touching = false;
    const engine::Vec3 delta = FingerDelta(touching);
    Step(delta, touching, engine::Time::deltaTime());
}

}  // namespace game

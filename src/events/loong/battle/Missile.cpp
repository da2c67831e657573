/*
 * Plays one effect on its own node and removes the node afterwards. Init sets position and
 * animation and starts a tween lasting as long as Duration says; the end of that tween leads to
 * Finish, which calls back and destroys the node.
 */
#include "events/loong/battle/Missile.h"

#include <utility>

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/loong/battle/LoongAngle.h"
#include "events/loong/battle/LoongBundleObjects.h"

namespace game {

namespace {

constexpr float kMissileSpeed = 1000;
constexpr const char* kAnimations[] = {"stand1", "stand2", "stand3", "stand4"};

}  // namespace

float Missile::Duration(MissileEffectType type, engine::Vec3 p1, engine::Vec3 p2) {
    switch (type) {
    case MissileEffectType::Revive: return 0.53f;
    case MissileEffectType::Explosion: return 0.46f;
    case MissileEffectType::Smoke: return 0.4f;
    case MissileEffectType::Missile: return engine::Vec3::Distance(p1, p2) / kMissileSpeed;
    }
    return 0;
}

void Missile::Init(MissileEffectType type, engine::Vec3 p1, engine::Vec3 p2, std::function<void()> call) {
    engine::Node* self = node();
    engine::Tweens::Kill(self);
    self->SetLocalPosition(p1);
    DestoryCall = std::move(call);
    TargetVector = p2;
    // The enum value is the index into kAnimations, so both must keep the same order.
    LoongBundleObjects::Play(LoongBundleObjects::Skeleton(self, "Missile"), kAnimations[static_cast<int>(type)], true);
    const float time = Duration(type, p1, p2);
    const engine::Handle<Missile> held = handle<Missile>();
    const auto finish = [held] {
        if (Missile* m = held.get()) m->Finish();
    };
    if (type == MissileEffectType::Missile) {
        self->SetLocalEulerAngles({0, 0, GetLoongAngle(p1, p2) - 90});
        engine::Tweens::LocalMove(self, p2, time).SetEase(engine::Ease::Linear).OnComplete(finish);
        return;
    }
    // These effects stay in place, and the scale tween serves as their timer.
    engine::Tweens::Scale(self, engine::Vec3::One(), time).OnComplete(finish);
}

void Missile::Finish() {
    // The callback runs first, while the node still exists.
    if (DestoryCall) DestoryCall();
    engine::Tweens::Kill(node());
    engine::Node::Destroy(node());
}

}  // namespace game

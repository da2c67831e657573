#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

enum class MissileEffectType { Revive = 0, Explosion = 1, Smoke = 2, Missile = 3 };

// A one-shot effect: the revive, the explosion and smoke of the Reduce prop, and its missile.
// It plays, calls back and destroys itself.
class Missile : public engine::Behaviour {
public:
    std::function<void()> DestoryCall;
    engine::Vec3 TargetVector;

    // How long an effect plays; the missile's flight lasts distance / 1000 s.
    static float Duration(MissileEffectType type, engine::Vec3 p1, engine::Vec3 p2);
    void Init(MissileEffectType type, engine::Vec3 p1, engine::Vec3 p2, std::function<void()> call);

private:
    void Finish();
};

}  // namespace game

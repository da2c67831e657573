#pragma once

#include <vector>

#include "engine/Math.h"

namespace game {

class MonsterBoby;

// What a turret asks of the battle: targets, permission to fire, shots and its slot.
// Positions are in the battle panel's local space.
class TurretScript {
public:
    virtual ~TurretScript() = default;
    virtual const std::vector<MonsterBoby*>& GetAttackedList() = 0;
    virtual bool GetIsCanAttacked() const = 0;
    virtual bool GetIsSpeedup() const = 0;
    virtual bool IsFullTimeShown() const = 0;
    virtual engine::Vec3 ToPanel(engine::Vec3 world) const = 0;
    virtual void CreateImpact(engine::Vec3 p) = 0;
    virtual void CreateBullet(engine::Vec3 p, engine::Vec3 angles, int color, MonsterBoby& boby) = 0;
    virtual void ReleaseTurret(int index) = 0;
    // A turret has landed: the tutorial's next step may show.
    virtual void TurretLanded() = 0;
};

}  // namespace game

#pragma once

#include "engine/Math.h"

namespace game {

// What the dragon asks of the battle it crawls in: the pause, the fire permission, the role's
// reaction, progress, effects, buffs and the level's end.
class MonsterScript {
public:
    virtual ~MonsterScript() = default;
    virtual bool GetIsPause() const = 0;
    virtual void SetIsCanAttacked(bool value) = 0;
    virtual int GetRangeIndex() const = 0;
    virtual void CheckRoleDistance(int index) = 0;
    virtual void UpdateCollect(int value) = 0;
    virtual void CreateExplosion(int color, engine::Vec3 worldPosition) = 0;
    virtual void CheckBuff(int kind) = 0;
    virtual void GameResume() = 0;
    virtual void HideTopMask() = 0;
    virtual void GameSuccess() = 0;
    virtual void GameFail() = 0;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/Math.h"

namespace game {

// One idle pose of a town character.
struct CharacterAnimationItemConfigs {
    engine::Vec3 Position{};
    int ItemId = 0;  // mission that must be done first; 0 = always
    engine::Vec3 Angle{-1, -1, -1};
    std::string AnimationName;
    bool IsLoop = false;
    float Time = 0;

    template <class V>
    void Fields(V& v) {
        v("Position", Position);
        v("ItemId", ItemId);
        v("Angle", Angle);
        v("AnimationName", AnimationName);
        v("IsLoop", IsLoop);
        v("Time", Time);
    }
};

}  // namespace game

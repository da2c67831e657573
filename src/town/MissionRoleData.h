#pragma once

#include <string>

#include "core/data/CharacterType.h"
#include "engine/Math.h"

namespace game {

// One cast member of a plot part and its start pose.
struct MissionRoleData {
    CharacterType Type = CharacterType::Queen;
    engine::Vec3 Position{};
    engine::Vec3 Angle{};
    std::string Animation = "delay";
    float Time = 0;
    bool IsLoop = true;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Position", Position);
        v("Angle", Angle);
        v("Animation", Animation);
        v("Time", Time);
        v("IsLoop", IsLoop);
    }
};

}  // namespace game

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
};

}  // namespace game

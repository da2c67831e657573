#pragma once

#include <string>

#include "core/data/CharacterType.h"
#include "engine/Math.h"

namespace game {

// A plot step: a character turns and plays a clip.
struct PlotCharacterAnimationEdit {
    CharacterType Type = CharacterType::Queen;
    engine::Vec3 Angle{-1, -1, -1};
    std::string AnimationName;
    std::string AnimationEndDelayName;
    float Time = 0;
    float Speed = 1;
    bool IsLoop = false;
    bool IsCall = false;
};

}  // namespace game

#pragma once

#include "core/data/CharacterType.h"
#include "engine/Math.h"
#include "town/WalkType.h"

namespace game {

// A plot step: a character walks in a straight line.
struct PlotWalkEdit {
    float Speed = 1;
    game::WalkType WalkType = game::WalkType::None;
    CharacterType Type = CharacterType::Queen;
    engine::Vec3 StartPosition{};  // zero: from where the character stands
    engine::Vec3 WalkAngle{};
    engine::Vec3 EndPosition{};
    engine::Vec3 EndAngle{};
    bool IsCall = false;

    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("WalkType", WalkType);
        v("Type", Type);
        v("StartPosition", StartPosition);
        v("WalkAngle", WalkAngle);
        v("EndPosition", EndPosition);
        v("EndAngle", EndAngle);
        v("IsCall", IsCall);
    }
};

}  // namespace game

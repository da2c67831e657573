/*
 * Holds the data of one plot step and offers its members, each with its key, to a visitor.
 */
#pragma once

#include <string>

#include "core/data/CharacterType.h"
#include "engine/Math.h"

namespace game {

// A plot step: a character turns and plays a clip.
struct PlotCharacterAnimationEdit {
    CharacterType Type = CharacterType::Queen;
    // The default differs from zero, so a zero angle can be told from one left unset.
    engine::Vec3 Angle{-1, -1, -1};
    std::string AnimationName;
    std::string AnimationEndDelayName;
    float Time = 0;
    float Speed = 1;
    bool IsLoop = false;
    bool IsCall = false;

    // A member not listed here stays unknown to the visitor and keeps its default.
    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Angle", Angle);
        v("AnimationName", AnimationName);
        v("AnimationEndDelayName", AnimationEndDelayName);
        v("Time", Time);
        v("Speed", Speed);
        v("IsLoop", IsLoop);
        v("IsCall", IsCall);
    }
};

}  // namespace game

#pragma once

#include "core/data/CharacterType.h"

namespace game {

// A plot step: a character's speech bubble.
struct PlotBubbleEdit {
    CharacterType Type = CharacterType::Queen;
    int LanguageId = 0;
    float Time = 1.5f;
    float Interval = 0;
    bool IsCall = false;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("LanguageId", LanguageId);
        v("Time", Time);
        v("Interval", Interval);
        v("IsCall", IsCall);
    }
};

}  // namespace game

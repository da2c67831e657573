#pragma once

#include <string>

#include "core/data/CharacterType.h"

namespace game {

// One line of a plot's dialogue step, as the plot assets carry it.
struct PlotDialogueEdit {
    CharacterType Type = CharacterType::None;  // the speaker
    int LanguageId = 0;
    std::string Expres;  // a clip of the speaker's portrait; may be empty
    int Frame = 0;       // which speech frame of the side
    bool IsLeft = false;
    bool IsCall = false;  // read from the last line only: whether the plot moves on

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("LanguageId", LanguageId);
        v("Expres", Expres);
        v("Frame", Frame);
        v("IsLeft", IsLeft);
        v("IsCall", IsCall);
    }
};

}  // namespace game

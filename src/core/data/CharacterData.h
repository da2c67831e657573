#pragma once

#include <vector>
#include "core/data/CharacterType.h"

namespace game {

// One town character's skins.
struct CharacterData {
    CharacterType Type = CharacterType::Queen;
    int UseId = 0;  // skin in use; 0 is the first
    std::vector<int> GetList;  // skins owned

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("UseId", UseId);
        v("GetList", GetList);
    }
};

}  // namespace game

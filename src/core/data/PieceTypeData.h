#pragma once

#include <vector>
#include "core/data/PieceType.h"

namespace game {

// One discovered chain of the item atlas.
struct PieceTypeData {
    PieceType Type = PieceType::Toolbox;
    int Level = 0;  // highest level found
    std::vector<int> List;  // levels whose atlas reward was taken

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Level", Level);
        v("List", List);
    }
};

}  // namespace game

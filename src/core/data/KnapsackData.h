#pragma once

#include <vector>
#include "core/data/PieceData.h"

namespace game {

// The backpack; List never grows beyond Count.
struct KnapsackData {
    std::vector<PieceData> List;
    int Additional = 0;  // slots gained from the expansion item
    int Count = 5;  // all slots, bought and gained

    template <class V>
    void Fields(V& v) {
        v("List", List);
        v("Additional", Additional);
        v("Count", Count);
    }
};

}  // namespace game

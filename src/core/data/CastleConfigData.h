#pragma once

#include <vector>
#include "core/data/PieceType.h"

namespace game {

// One dealt task of a task-track event.
struct CastleConfigData {
    PieceType Type = PieceType::Toolbox;  // the task kind
    int Count = 0;
    std::vector<int> Received;  // steps claimed, or cycles of merges claimed
    std::vector<int> List;  // step targets

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Count", Count);
        v("Received", Received);
        v("List", List);
    }
};

}  // namespace game

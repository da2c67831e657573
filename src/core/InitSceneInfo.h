#pragma once

#include <vector>

#include "core/data/PieceState.h"

namespace game {

// One cell of a first-board asset.
struct InitSceneItemInfo {
    int Index = 0;
    int ItemId = 0;
    PieceState Status = PieceState::Normal;
    int BoxIndex = 1;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("ItemId", ItemId);
        v("Status", Status);
        v("BoxIndex", BoxIndex);
    }
};

// A first-board asset ("configs/initScene" for the main board).
struct InitSceneInfo {
    std::vector<InitSceneItemInfo> list;

    template <class V>
    void Fields(V& v) {
        v("list", list);
    }
};

}  // namespace game

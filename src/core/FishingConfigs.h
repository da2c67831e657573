#pragma once

#include <vector>

#include "core/data/PieceState.h"

namespace game {

// One piece of an event board's first layout.
struct FishinPieceConfigs {
    int ItemId = 0;
    int Index = 0;  // cell counted from 1
    int Code = 0;  // the Fishing board copies it into the piece's cover number
    PieceState Status = PieceState::Normal;

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("Index", Index);
        v("Code", Code);
        v("Status", Status);
    }
};

// The Fishing event's configuration ("configs/FishingConfigs"); so far its first board.
struct FishingConfigs {
    static constexpr const char* kAsset = "configs/FishingConfigs";

    std::vector<FishinPieceConfigs> Checkerboard;

    template <class V>
    void Fields(V& v) {
        v("Checkerboard", Checkerboard);
    }

    // Read once; the asset ships with the game and never changes.
    static const FishingConfigs& Shipped();
};

}  // namespace game

#pragma once

#include <vector>

#include "events/pass_boards/engine/PassBoardConfigs.h"

namespace game {

// The first board of one Dinosaur round; the row's place in the list decides the round.
struct DinosaurItemConfigs {
    int Round = 0;
    std::vector<FishinPieceConfigs> Checkerboard;  // cells counted from 1

    template <class V>
    void Fields(V& v) {
        v("Round", Round);
        v("Checkerboard", Checkerboard);
    }
};

// The Dinosaur event's configuration ("configs/DinosaurConfigs").
struct DinosaurConfigs {
    static constexpr const char* kAsset = "configs/DinosaurConfigs";

    std::vector<TreasuremapItemConfigs> Pass;
    std::vector<DinosaurItemConfigs> Checkerboard;
    std::vector<BaileyActivityItemConfigs> Pick;
    std::vector<BaileyActivityItemConfigs> Welfare;

    template <class V>
    void Fields(V& v) {
        v("Pass", Pass);
        v("Checkerboard", Checkerboard);
        v("Pick", Pick);
        v("Welfare", Welfare);
    }

    // Read once; the asset ships with the game and never changes.
    static const DinosaurConfigs& Shipped();
};

}  // namespace game

#pragma once

#include <vector>

#include "events/pass_boards/engine/PassBoardConfigs.h"
#include "events/pass_boards/engine/PassBoardConfigs.h"

namespace game {

// The Cake event's configuration ("configs/CakeConfigs"): its pass, its first board, and the
// pick shop's packs and welfare steps of its shell panels. The Jigsaw and the Farm read their
// assets into the same type, which keeps the name of its first user.
struct CakeConfigs {
    static constexpr const char* kAsset = "configs/CakeConfigs";

    std::vector<TreasuremapItemConfigs> Pass;
    std::vector<FishinPieceConfigs> Checkerboard;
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
    static const CakeConfigs& Shipped();
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "events/pass_boards/engine/PassBoardConfigs.h"

namespace game {

// One fish of the catch list; `Index` is its place in the list.
struct FishinItemConfigs {
    int Index = 0;
    std::string Icon;
    int Name = 0;  // language row
    int Level = 1;  // rarity, 1 most common to 4
    float MaxWeight = 0;
    float MinWeight = 0;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("Icon", Icon);
        v("Name", Name);
        v("Level", Level);
        v("MaxWeight", MaxWeight);
        v("MinWeight", MinWeight);
    }
};

// The Fishing event's configuration ("configs/FishingConfigs"): its pass, the star milestones,
// the fish and the first board.
struct FishingConfigs {
    static constexpr const char* kAsset = "configs/FishingConfigs";

    std::vector<TreasuremapItemConfigs> Pass;
    std::vector<BaileyActivityItemConfigs> Progress;
    std::vector<FishinItemConfigs> Fish;
    std::vector<FishinPieceConfigs> Checkerboard;

    template <class V>
    void Fields(V& v) {
        v("Pass", Pass);
        v("Progress", Progress);
        v("Fish", Fish);
        v("Checkerboard", Checkerboard);
    }

    // Read once; the asset ships with the game and never changes.
    static const FishingConfigs& Shipped();
};

}  // namespace game

#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One reward band of a team ranking: the places MinRanking to MaxRanking (inclusive).
struct PeakItemConfigs {
    int MaxRanking = 0;
    int MinRanking = 0;
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("MaxRanking", MaxRanking);
        v("MinRanking", MinRanking);
        v("Reward", Reward);
    }
};

// The reward bands of a ranking: the Peak race's own ("configs/PeakConfigs") and the board
// events' team rankings.
struct PeakConfigs {
    static constexpr const char* kAsset = "configs/PeakConfigs";

    std::vector<PeakItemConfigs> List;

    // The first band that holds `rank`; null when none does.
    const PeakItemConfigs* Band(int rank) const {
        for (const PeakItemConfigs& band : List)
            if (band.MinRanking <= rank && rank <= band.MaxRanking) return &band;
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

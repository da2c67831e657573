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

struct PeakConfigs {
    std::vector<PeakItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One level of balloons: how many, the rewards hidden in them and the level prize.
struct BalloonItemConfigs {
    int Level = 0;  // a label for the editor
    int Count = 0;
    std::vector<CommodityItem> Items;
    std::vector<CommodityItem> Last;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("Items", Items);
        v("Last", Last);
    }
};

// The levels in order and the final reward after the last one.
struct BalloonConfigs {
    static constexpr const char* kPath = "configs/BalloonConfigs";

    std::vector<BalloonItemConfigs> List;
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("List", List);
        v("Reward", Reward);
    }

    int Rows() const { return static_cast<int>(List.size()); }

    // The shipped asset, read once; no rows (and a log line) when it is missing.
    static const BalloonConfigs& Shipped();
};

}  // namespace game

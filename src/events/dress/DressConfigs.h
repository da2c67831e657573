#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One house: its place in the series, its entry cost in house tokens, what finishing it pays.
struct DressItemConfigs {
    int Index = 0;
    int Count = 0;
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("Count", Count);
        v("Reward", Reward);
    }
};

// The houses in order; their number is the number of houses of the event.
struct DressConfigs {
    static constexpr const char* kPath = "configs/DressConfigs";

    std::vector<DressItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    int Rows() const { return static_cast<int>(List.size()); }

    // The shipped asset, read once; no rows (and a log line) when it is missing.
    static const DressConfigs& Shipped();
};

}  // namespace game

#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One town skin an exchange sells: the building, the skin number, the price in event
// currency and the item's position in its level.
struct HalloweenItemDataConfigs {
    int ItemId = 0;
    int Index = 0;
    int Count = 0;
    int Code = 0;

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("Index", Index);
        v("Count", Count);
        v("Code", Code);
    }
};

struct HalloweenItemConfigs {
    std::vector<CommodityItem> Rewards;
    std::vector<HalloweenItemDataConfigs> Items;

    template <class V>
    void Fields(V& v) {
        v("Rewards", Rewards);
        v("Items", Items);
    }
};

// The item track of a collection event; both events read this one type.
struct HalloweenConfigs {
    std::vector<HalloweenItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

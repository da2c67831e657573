#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One level of an event's pass: the points it needs on top of the rows before it and the
// reward of each track.
struct TreasuremapItemConfigs {
    int Level = 0;
    int Count = 0;
    std::vector<CommodityItem> Vip0;
    std::vector<CommodityItem> Vip1;
    std::vector<CommodityItem> Vip2;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("Vip0", Vip0);
        v("Vip1", Vip1);
        v("Vip2", Vip2);
    }
};

// One pack of an event's pick shop or one step of its welfare offer.
struct BaileyActivityItemConfigs {
    std::vector<CommodityItem> Items;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
    }
};

}  // namespace game

#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One level of a points track: the points it needs on top of the levels before it, and its
// free and paid rewards.
struct FeierPassItemConfigs {
    int Level = 0;
    int Count = 0;
    std::vector<CommodityItem> Normal;
    std::vector<CommodityItem> Vip;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("Normal", Normal);
        v("Vip", Vip);
    }
};

}  // namespace game

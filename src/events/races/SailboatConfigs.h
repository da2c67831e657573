#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One race of a race series: its target and the rewards of the first three places. Sailboat's
// name; Sand reads the same rows from its own asset.
struct SailboatItemConfigs {
    int Count = 0;  // target points
    int Level = 0;  // the race number the row pays for
    std::vector<CommodityItem> One;
    std::vector<CommodityItem> Two;
    std::vector<CommodityItem> Three;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Level", Level);
        v("One", One);
        v("Two", Two);
        v("Three", Three);
    }
};

// A race series asset: its races in order.
struct SailboatConfigs {
    std::vector<SailboatItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

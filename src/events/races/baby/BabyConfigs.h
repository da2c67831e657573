#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// A section of a baby's track: the token price of each of its steps and what finishing it pays
// (its first entry is the section's mark on the bar).
struct BabyItemSectionConfigs {
    std::vector<int> Items;
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
        v("Reward", Reward);
    }
};

// One baby: its track's sections in order.
struct BabyItemConfigs {
    std::vector<BabyItemSectionConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

struct BabyConfigs {
    std::vector<BabyItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

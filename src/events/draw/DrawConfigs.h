#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One level of the colour-code game: its reward, the first entry shown as its prize.
struct DrawItemConfigs {
    std::vector<CommodityItem> Items;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
    }
};

// The levels "configs/DrawConfigs" in order, and the reward for the finished picture.
struct DrawConfigs {
    static constexpr const char* kPath = "configs/DrawConfigs";

    std::vector<DrawItemConfigs> List;
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("List", List);
        v("Reward", Reward);
    }

    static const DrawConfigs& Shipped();
};

}  // namespace game

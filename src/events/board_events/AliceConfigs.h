#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One item of an exchange level: its price in event coins and what it buys.
struct AliceItemDataConfigs {
    int Count = 0;
    CommodityItem Item;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Item", Item);
    }
};

// One level of the exchange track; `Rewards` are paid when every item of it is bought.
struct AliceItemConfigs {
    std::vector<CommodityItem> Rewards;
    std::vector<AliceItemDataConfigs> Items;

    template <class V>
    void Fields(V& v) {
        v("Rewards", Rewards);
        v("Items", Items);
    }
};

// The exchange track of a board event ("configs/AliceConfigs" and twins).
struct AliceConfigs {
    std::vector<AliceItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    // The number of exchange items over all levels.
    int ItemCount() const {
        int all = 0;
        for (const AliceItemConfigs& level : List) all += static_cast<int>(level.Items.size());
        return all;
    }
};

}  // namespace game

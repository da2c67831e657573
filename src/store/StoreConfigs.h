#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One pack of the store table or of the gift-pack table.
struct StoreItem {
    int Name = 0;  // language row of its title, also the pack's key
    int Count = 0;  // purchase limit
    int PriceId = 0;
    std::vector<CommodityItem> List;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Count", Count);
        v("PriceId", PriceId);
        v("List", List);
    }
};

// "configs/StoreConfigs" and "configs/GiftPackConfigs" share this shape.
struct StoreConfigs {
    std::vector<StoreItem> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

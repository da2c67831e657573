#pragma once

#include <string>
#include <vector>

namespace game {

// One price of the platform's store: a price id and its text without the currency sign.
struct PriceItem {
    int ItemId = 0;
    std::string Price;

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("Price", Price);
    }
};

// "configs/PriceConfigs": the only place money amounts live.
struct PriceConfigs {
    std::vector<PriceItem> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

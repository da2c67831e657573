#pragma once

#include <string>
#include <vector>

namespace game {

// One diamond pack; its price text is shown as it stands.
struct DiamondStoreItemConfigs {
    int Count = 0;
    std::string Price;
    int PriceId = 0;
    std::string Icon;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Price", Price);
        v("PriceId", PriceId);
        v("Icon", Icon);
    }
};

struct DiamondStoreConfigs {
    std::vector<DiamondStoreItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One offer of a pick game's endless chain: free (PriceId -1) or sold for a price id, the
// points it adds (the collection events' milestone bar; the task-track events do not read
// them) and its goods. The collection and the task-track pick games share the row type, which
// keeps the name of its first user.
struct CastlePickItemConfigs {
    int PriceId = -1;
    int Count = 0;
    std::vector<CommodityItem> Items;

    bool Free() const { return PriceId == -1; }

    template <class V>
    void Fields(V& v) {
        v("PriceId", PriceId);
        v("Count", Count);
        v("Items", Items);
    }
};

struct CastlePickConfigs {
    std::vector<CastlePickItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// The reward-track rows that many events share; the type keeps the name of its first user.
// One pack of an event's pick shop, one step of its welfare offer or one milestone (the
// stars it needs beyond the one before it and its level).
struct BaileyActivityItemConfigs {
    int Count = 0;
    int Level = 0;
    std::vector<CommodityItem> Items;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Level", Level);
        v("Items", Items);
    }
};

// A reward track asset: its rows in order.
struct BaileyActivityConfigs {
    std::vector<BaileyActivityItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

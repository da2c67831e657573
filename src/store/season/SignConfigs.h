#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// A day reward of the sign-in week, or a box of its thirty-day cycle (Index: the playing day,
// counted from 1, at which the box opens).
struct SignItemConfigs {
    int Index = 0;
    std::vector<CommodityItem> Items;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("Items", Items);
    }
};

// The sign-in asset "configs/SignConfigs": seven day rewards and the boxes in increasing Index.
struct SignConfigs {
    std::vector<SignItemConfigs> List;
    std::vector<SignItemConfigs> Reward;

    template <class V>
    void Fields(V& v) {
        v("List", List);
        v("Reward", Reward);
    }

    static const SignConfigs& Shipped();
};

}  // namespace game

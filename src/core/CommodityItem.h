#pragma once

#include "core/CommodityType.h"

namespace game {

// One reward or price entry. What ItemId and Count mean depends on the kind: an item id and
// an amount for board items, a building and a skin number for a building skin, and so on.
struct CommodityItem {
    CommodityType Type = CommodityType::Piece;
    int ItemId = 0;
    int Count = 0;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("ItemId", ItemId);
        v("Count", Count);
    }
};

}  // namespace game

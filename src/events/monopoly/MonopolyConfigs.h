#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "core/FeierPassItemConfigs.h"

namespace game {

// One cell of one stage; `Index` counts from 0, so cell n is the row with Index n - 1.
struct MonopolyItemGridConfigs {
    int Index = 0;
    CommodityItem Item;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("Item", Item);
    }
};

// One stage: the exchange shop's goods with their snowball prices, and the board's cells.
struct MonopolyItemConfigs {
    int Index = 0;
    int Count = 0;
    std::vector<CommodityItem> Reward;
    std::vector<int> Exchange;
    std::vector<MonopolyItemGridConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("Count", Count);
        v("Reward", Reward);
        v("Exchange", Exchange);
        v("List", List);
    }
};

// The dice board's asset "configs/MonopolyConfigs": the stages in order and the pass track.
struct MonopolyConfigs {
    static constexpr const char* kPath = "configs/MonopolyConfigs";

    std::vector<MonopolyItemConfigs> List;
    std::vector<FeierPassItemConfigs> Vip;

    template <class V>
    void Fields(V& v) {
        v("List", List);
        v("Vip", Vip);
    }

    // The shipped asset, read once; no rows (and a log line) when it is missing.
    static const MonopolyConfigs& Shipped();
};

}  // namespace game

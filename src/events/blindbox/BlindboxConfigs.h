#pragma once

#include <string>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One prize of a row: repeatable or won once, one of the guarantee prizes, at most one per set.
// The part of `Code` before its first "_" names the prize's picture.
struct BlindboxItemRewardConfigs {
    bool IsLoop = false;
    bool IsGuarantee = false;
    bool IsOnly = false;
    std::string Code;
    CommodityItem Item;

    template <class V>
    void Fields(V& v) {
        v("IsLoop", IsLoop);
        v("IsGuarantee", IsGuarantee);
        v("IsOnly", IsOnly);
        v("Code", Code);
        v("Item", Item);
    }
};

// One prize row: its weight (a decimal number as text), the box colours it may fill and its
// prizes.
struct BlindboxItemConfigs {
    int Level = 0;
    std::string Random;
    std::vector<int> Type;
    std::vector<BlindboxItemRewardConfigs> Reward;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Random", Random);
        v("Type", Type);
        v("Reward", Reward);
    }
};

// The prize rows in order; row 5 holds the fallback prize.
struct BlindboxConfigs {
    static constexpr const char* kPath = "configs/BlindboxConfigs";
    static constexpr int kFallbackRow = 5;

    std::vector<BlindboxItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    // The shipped asset, read once; no rows (and a log line) when it is missing.
    static const BlindboxConfigs& Shipped();
};

}  // namespace game

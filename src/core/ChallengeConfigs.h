#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One tier's goal or reward; only the first item is read.
struct ChallengeItemData {
    std::vector<CommodityItem> Items;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
    }
};

// One Challenge level: its unlock price and its tiers.
struct ChallengeItemConfigs {
    int Index = 0;
    int PriceId = 0;
    std::vector<ChallengeItemData> Target;
    std::vector<ChallengeItemData> Reward;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("PriceId", PriceId);
        v("Target", Target);
        v("Reward", Reward);
    }
};

// The Challenge event's levels ("configs/ChallengeConfigs").
struct ChallengeConfigs {
    static constexpr const char* kAsset = "configs/ChallengeConfigs";

    std::vector<ChallengeItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    static const ChallengeConfigs& Shipped();
};

}  // namespace game

#pragma once

#include <cstddef>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One level's row of the Triple reward track; rows are taken by position.
struct TripleItemConfigs {
    int Level = 0;
    bool IsBox = false;  // the map shows a gift on this level while it lies ahead
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("IsBox", IsBox);
        v("Reward", Reward);
    }
};

// The Triple reward track ("configs/TripleConfigs"): one row per playable level. The screw
// puzzle reads its track into the same type, which keeps the name of its first user.
struct TripleConfigs {
    static constexpr const char* kAsset = "configs/TripleConfigs";

    std::vector<TripleItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    const TripleItemConfigs* Row(int level) const {
        return level >= 0 && static_cast<size_t>(level) < List.size() ? &List[static_cast<size_t>(level)] : nullptr;
    }
    static const TripleConfigs& Shipped();
};

}  // namespace game

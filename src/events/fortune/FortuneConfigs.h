#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "events/common/BaileyActivityConfigs.h"

namespace game {

// The levels (each needing `Count` points beyond the rows before it and paying `Items`) and
// the final box's reward.
struct FortuneConfigs {
    static constexpr const char* kPath = "configs/FortuneConfigs";

    std::vector<BaileyActivityItemConfigs> List;
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("List", List);
        v("Reward", Reward);
    }

    int Rows() const { return static_cast<int>(List.size()); }

    // The shipped asset, read once; no rows (and a log line) when it is missing.
    static const FortuneConfigs& Shipped();
};

}  // namespace game

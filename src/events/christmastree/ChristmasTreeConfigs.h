#pragma once

#include <vector>

#include "events/common/BaileyActivityConfigs.h"

namespace game {

// A milestone of a tree: the coins it needs beyond the one before it and what it pays. The
// shared milestone row, whose Level this event does not read.
using ChristmasTreeItemRewardConfigs = BaileyActivityItemConfigs;

// One tree: its milestones in order.
struct ChristmasTreeItemConfigs {
    int Index = 0;
    std::vector<ChristmasTreeItemRewardConfigs> Reward;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("Reward", Reward);
    }
};

// The trees in order.
struct ChristmasTreeConfigs {
    static constexpr const char* kPath = "configs/ChristmasTreeConfigs";

    std::vector<ChristmasTreeItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    int Trees() const { return static_cast<int>(List.size()); }

    // The shipped asset, read once; no trees (and a log line) when it is missing.
    static const ChristmasTreeConfigs& Shipped();
};

}  // namespace game

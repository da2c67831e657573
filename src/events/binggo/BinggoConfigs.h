#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// One stage of a level: the goods it pays, the first of them shown on the stage track.
struct MazeStoreItemConfigs {
    std::vector<CommodityItem> Items;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
    }
};

// One level row: its stages in order and the rewards the reward list shows for it (shown only).
struct BinggoItemConfigs {
    int Index = 0;
    std::vector<MazeStoreItemConfigs> List;
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("List", List);
        v("Reward", Reward);
    }
};

// The bingo event's asset "configs/BinggoConfigs": one row per level and the final reward.
struct BinggoConfigs {
    static constexpr const char* kPath = "configs/BinggoConfigs";

    std::vector<BinggoItemConfigs> Items;
    std::vector<CommodityItem> Reward;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
        v("Reward", Reward);
    }

    // The level row `level`; null past the end (the event is then finished).
    const BinggoItemConfigs* Level(int level) const;
    int Rows() const { return static_cast<int>(Items.size()); }

    // The shipped asset, read once; no rows (and a log line) when it is missing.
    static const BinggoConfigs& Shipped();
};

}  // namespace game

#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

// A small reward on the way to a milestone: its points beyond the node before it.
struct SeabedItemRewardConfigs {
    int Count = 0;
    CommodityItem Reward;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Reward", Reward);
    }
};

// A milestone of the dive: its points beyond the milestone before it, its reward and the small
// rewards on the way there.
struct SeabedItemConfigs {
    int Count = 0;
    int Level = 0;
    CommodityItem Reward;
    std::vector<SeabedItemRewardConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Level", Level);
        v("Reward", Reward);
        v("List", List);
    }
};

struct SeabedConfigs {
    std::vector<SeabedItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

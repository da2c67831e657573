#pragma once

#include <string>

#include "engine/Math.h"

namespace game {

// One animated decoration a plot can put into the town.
struct PlotCreateGoodItemConfig {
    int ItemId = 0;
    std::string Asset;  // skeleton data path
    engine::Vec3 Position{};
    engine::Vec3 Scale{1, 1, 1};
    std::string Animation;

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("Asset", Asset);
        v("Position", Position);
        v("Scale", Scale);
        v("Animation", Animation);
    }
};

}  // namespace game

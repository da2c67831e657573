#pragma once

#include <vector>

#include "core/FeierPassItemConfigs.h"

namespace game {

// The season pass track "configs/FeierPassConfigs": one row per level, in track order.
struct FeierPassConfigs {
    std::vector<FeierPassItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    // The shipped track, read once; empty (with a line) when the asset is missing.
    static const FeierPassConfigs& Shipped();
    // The track in use: the shipped one unless a test or a benchmark put another in its place
    // (null puts the shipped one back).
    static const FeierPassConfigs& Current();
    static void Override(const FeierPassConfigs* track);
};

}  // namespace game

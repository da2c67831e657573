#pragma once

#include "engine/Math.h"

namespace game {

// Where a plot puts one repair marker.
struct MissionRepairData {
    engine::Vec3 Position{};
    engine::Vec3 Scale{1, 1, 1};
    engine::Vec3 Angle{};

    template <class V>
    void Fields(V& v) {
        v("Position", Position);
        v("Scale", Scale);
        v("Angle", Angle);
    }
};

}  // namespace game

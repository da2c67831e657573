#pragma once

#include "engine/Math.h"

namespace game {

// Where the level map's items stand: 30 points that repeat 3120 units higher per block of 30
// levels, and where the sheet scrolls to show one of them.
class TripleMapPath {
public:
    static constexpr int kBlock = 30;
    static constexpr float kBlockRise = 3120;
    static constexpr float kFirstBlock = -1560;
    static constexpr float kScrollShift = 4680;
    static constexpr float kScrollBottom = -8330;

    static engine::Vec3 BackItemPosition(int index);
    // The sheet's local y that shows a path position `y`.
    static float ContentY(float y);
};

}  // namespace game

#pragma once

namespace game {

// The out-of-energy offer.
struct NotEnoughEnergyPanelData {
    int VideoTime = 0;  // time of the last energy video
    int DiamondCount = 0;  // diamond energy purchases today after the first free one
    int VideoCount = 0;  // energy videos today

    template <class V>
    void Fields(V& v) {
        v("VideoTime", VideoTime);
        v("DiamondCount", DiamondCount);
        v("VideoCount", VideoCount);
    }
};

}  // namespace game

#pragma once

namespace game {

// The limited pack offer.
struct LimitedPickData {
    int Type = -1;  // row of the current pack in the store's pack table
    int Time = 0;  // when the current offer ends
    bool IsBuy = false;
    bool IsAutoPop = false;  // the pack's panel has been shown

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Time", Time);
        v("IsBuy", IsBuy);
        v("IsAutoPop", IsAutoPop);
    }
};

}  // namespace game

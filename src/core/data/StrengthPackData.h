#pragma once

namespace game {

// The energy pack offer.
struct StrengthPackData {
    int Time = -1;  // end of the pack's window
    bool IsBuy = false;
    bool IsRefresh = true;  // the next running-out may open a new window

    template <class V>
    void Fields(V& v) {
        v("Time", Time);
        v("IsBuy", IsBuy);
        v("IsRefresh", IsRefresh);
    }
};

}  // namespace game

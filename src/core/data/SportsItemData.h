#pragma once

namespace game {

// One contestant marker of the Sports event.
struct SportsItemData {
    int Frame = 0;
    int Head = 0;
    int ix = 0;
    int iy = 0;

    template <class V>
    void Fields(V& v) {
        v("Frame", Frame);
        v("Head", Head);
        v("ix", ix);
        v("iy", iy);
    }
};

}  // namespace game

#pragma once

namespace game {

// A plot step: a photo over the town.
struct PlotPhotoEdit {
    int ItemId = 0;  // 0 for none
    bool IsCall = false;

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("IsCall", IsCall);
    }
};

}  // namespace game

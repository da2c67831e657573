#pragma once

namespace game {

// One stock line of a shop.
struct StoreSavePieceData {
    int Count = 0;
    int ItemId = 0;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("ItemId", ItemId);
    }
};

}  // namespace game

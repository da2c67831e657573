#pragma once

#include <vector>

namespace game {

// The goods to find in one level, in draw order.
struct SeekGoodsItemInfo {
    std::vector<int> Item;

    template <class V>
    void Fields(V& v) {
        v("Item", Item);
    }
};

}  // namespace game

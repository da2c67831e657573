#pragma once

#include <vector>

namespace game {

// Objects found in one hidden-object scene.
struct SeekItemData {
    int ItemId = 0;  // scene id
    std::vector<int> List;  // found objects in the order found

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("List", List);
    }
};

}  // namespace game

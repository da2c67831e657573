#pragma once

#include <vector>

namespace game {

// One town build item's skins.
struct BuildData {
    int ItemId = 0;
    int UseId = 0;  // skin shown
    std::vector<int> GetList;  // skins owned

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("UseId", UseId);
        v("GetList", GetList);
    }
};

}  // namespace game

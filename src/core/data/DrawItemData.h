#pragma once

#include <vector>

namespace game {

// One guess row of the Draw event; -1 is an empty slot.
struct DrawItemData {
    std::vector<int> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game

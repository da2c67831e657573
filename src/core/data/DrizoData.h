#pragma once

namespace game {

// The Drizo water-grid mode; nothing schedules it.
struct DrizoData {
    int Level = 0;  // selects the level file

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
    }
};

}  // namespace game

#pragma once

namespace game {

// A position kept in the save.
struct PlayerVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

}  // namespace game

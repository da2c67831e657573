#pragma once

namespace game {

// One balloon of a Balloon level.
struct BalloonItemData {
    int x = 0;
    int y = 0;
    int Type = 1;  // balloon picture 1..3
    int Pole = 1;  // string picture 1..3
    int Reward = -1;  // index into the level's items; -1 for an empty balloon
    bool IsEvent = false;  // hit
    bool IsLast = false;  // holds the level prize

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("Type", Type);
        v("Pole", Pole);
        v("Reward", Reward);
        v("IsEvent", IsEvent);
        v("IsLast", IsLast);
    }
};

}  // namespace game

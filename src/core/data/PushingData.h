#pragma once

namespace game {

// The Pushing duel for new players; permanent, no schedule.
struct PushingData {
    int Level = 0;  // games won
    bool IsGuide = true;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("IsGuide", IsGuide);
    }
};

}  // namespace game

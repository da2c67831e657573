#pragma once

#include <vector>

#include "core/Activity.h"
#include "engine/Math.h"

namespace game {

// The Find event's ladder: level k is reached once the objects found reach the sum of the
// counts of rows 0..k.
class FindRules {
public:
    static constexpr Activity kActivity = Activity::Find;
    static constexpr float kBarWidth = 270;
    static constexpr float kTrackStep = 806;
    static constexpr float kTrackMost = 846;

    // The highest reached level, -1 for none.
    static int Level(int found, const std::vector<int>& counts);
    // The 1-based level played for, shown as 5 at most.
    static int LevelText(int level) { return level + 2 < 5 ? level + 2 : 5; }
    struct Progress {
        int done = 0;
        int need = 0;
        bool full = false;
        float width = 0;
    };
    static Progress ProgressOf(int found, int level, const std::vector<int>& counts);
    static float TrackHeight(int level);
    // Where a card's reward icons stand for n rewards (at most three).
    static std::vector<engine::Vec2> IconSlots(int n);
    // The reached levels not yet claimed: what the close after the end pays.
    static std::vector<int> Unpaid(int level, const std::vector<int>& claimed);
};

}  // namespace game

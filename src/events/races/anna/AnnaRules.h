#pragma once

#include <array>
#include <vector>

#include "core/Activity.h"
#include "engine/Math.h"
#include "events/common/MilestoneClaim.h"

namespace game {

// The Anna ladder's rules over its points and claimed rows: pure, so the panel, the card and
// the tests share them. Its rows are claimed in order, so the points they used up are the sum
// of the first claimed rows.
class AnnaRules {
public:
    static constexpr int kActivity = Id(Activity::Anna);

    // What a merge earns: 2 for each marked piece of the pair, 5 when both are.
    static int MergePoints(bool draggedMarked, bool targetMarked);

    // The points the claimed rows used up.
    static int Claimed(const MilestoneClaim::Rows& rows, const std::vector<int>& getList);
    // Claimed rows that name a row the ladder does not have, or come twice, are dropped (logged).
    static void Sanitize(const MilestoneClaim::Rows& rows, std::vector<int>& getList);

    // Progress toward the row after L: d of n, the fraction, and whether the whole ladder is done
    // (then d = n = the last row's points and the fraction is 1).
    struct Progress {
        int have = 0;
        int need = 0;
        float part = 0;
        bool done = false;
    };
    static Progress ProgressOf(const MilestoneClaim::Rows& rows, int points);
    // The ladder fill's height: a row step per reached row plus the fraction of the next, in 0..2030.
    static float LadderHeight(int rows, int reached, float part);

    // Where a row's first three reward icons stand, by how many it shows.
    static std::vector<engine::Vec2> IconPlaces(int shown);
};

}  // namespace game

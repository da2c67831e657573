/*
 * Stateless arithmetic for the event's ladder and its card layout. Level turns a number of finds
 * into a reached level, and ProgressOf, TrackHeight and Unpaid take such a level as input.
 */
#include "events/find/FindRules.h"

#include <algorithm>

namespace game {

int FindRules::Level(int found, const std::vector<int>& counts) {
    int level = -1;
    int sum = 0;
    for (size_t k = 0; k < counts.size(); ++k) {
        sum += counts[k];
        // With counts {3, 4}, 5 finds pass 3 but not 7, so the level is 0.
        if (found < sum) break;
        level = static_cast<int>(k);
    }
    return level;
}

FindRules::Progress FindRules::ProgressOf(int found, int level, const std::vector<int>& counts) {
    int total = 0;
    for (int c : counts) total += c;
    Progress p;
    if (found >= total || level + 1 >= static_cast<int>(counts.size())) {
        p.full = true;
        p.width = kBarWidth;
        return p;
    }
    // Finds used up by reached rows are taken off: counts {3, 4}, found 5 and level 0 give 2 of 4,
    // a width of 135.
    int before = 0;
    for (int k = 0; k <= level; ++k) before += counts[static_cast<size_t>(k)];
    p.done = found - before;
    p.need = counts[static_cast<size_t>(level + 1)];
    // A row asking for nothing shows a full bar rather than a division by zero.
    p.width = p.need > 0 ? static_cast<float>(p.done) / static_cast<float>(p.need) * kBarWidth : kBarWidth;
    return p;
}

// Level 0 gives 161.2 and level 4 gives 806; level 5 would give 967.2 and is capped at 846.
float FindRules::TrackHeight(int level) {
    return std::min(kTrackMost, static_cast<float>(level + 1) / 5.0f * kTrackStep);
}

std::vector<engine::Vec2> FindRules::IconSlots(int n) {
    if (n >= 3) return {{-42, 4}, {61, 4}, {153, 4}};
    if (n == 2) return {{-20, 4}, {120, 4}};
    if (n == 1) return {{56, 4}};
    return {};
}

// Level 2 with {1} claimed gives {0, 2}; level -1 gives an empty list.
std::vector<int> FindRules::Unpaid(int level, const std::vector<int>& claimed) {
    std::vector<int> out;
    for (int k = 0; k <= level; ++k)
        if (std::find(claimed.begin(), claimed.end(), k) == claimed.end()) out.push_back(k);
    return out;
}

}  // namespace game

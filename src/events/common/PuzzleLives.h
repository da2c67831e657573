#pragma once

#include <optional>

namespace game {

// How a level puzzle's lives come back: one every `interval` seconds up to `cap`.
struct LivesRule {
    int cap = 5;
    int interval = 1800;

    // Adds the lives that came due by `now` and moves the recovery time with them. Returns the
    // seconds to the next life; none at or above the cap, where the recovery time stays at now
    // (so the next life counts from the moment one is spent). Bought lives above the cap stay.
    std::optional<int> Refresh(int& lives, int& recovery, int now) const;
};

}  // namespace game

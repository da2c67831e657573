/*
 * Turns elapsed time into lives by whole intervals and moves the recovery time by just the
 * intervals paid out, which keeps the part already waited.
 */
#include "events/common/PuzzleLives.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

std::optional<int> LivesRule::Refresh(int& lives, int& recovery, int now) const {
    if (interval <= 0) return std::nullopt;
    // In 64 bits: a corrupt recovery time must not overflow the difference.
    while (lives < cap) {
        const int64_t due = static_cast<int64_t>(recovery) + interval;
        if (now < due) return static_cast<int>(std::min<int64_t>(due - now, std::numeric_limits<int>::max()));
        // With 2 lives, recovery 1000 and now 5000, two intervals are due: lives become 4,
        // recovery 4600, and the next pass returns 1400.
        const int64_t gained = (static_cast<int64_t>(now) - recovery) / interval;
        const int fresh = static_cast<int>(std::min<int64_t>(lives + gained, cap));
        recovery = static_cast<int>(std::min<int64_t>(recovery + static_cast<int64_t>(fresh - lives) * interval, now));
        lives = fresh;
    }
    recovery = now;
    return std::nullopt;
}

}  // namespace game

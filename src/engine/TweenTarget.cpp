/*
 * Tells whether a target still exists; an untracked one counts as alive while it has a key.
 */
#include "engine/TweenTarget.h"

namespace engine {

bool TweenTarget::alive() const {
    if (!key_) return false;
    if (!tracked_) return true;
    // Held in a local so the object outlives the gone_ check.
    const auto owner = life_.lock();
    return owner && (!gone_ || !gone_(object_));
}

}  // namespace engine

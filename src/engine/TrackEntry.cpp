/*
 * Maps played time into the animation: with duration 2 and trackTime 5, a loop gives 1, otherwise
 * 2.
 */
#include "engine/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
    if (!(duration > 0)) return 0;
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

}  // namespace engine

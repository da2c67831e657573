/*
 * Turns elapsed seconds into points and into a countdown, working in 64 bits so that the
 * differences between two times cannot overflow.
 */
#include "hud/EnergyClock.h"

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"

namespace game {

void EnergyClock::Increase(int& value, int& recovery, int t) const {
    if (period_ <= 0) {
        engine::Log::Error("EnergyClock: a period of ", period_, " s; nothing regenerates");
        return;
    }
    // Truncated toward zero: a clock corrected backwards by whole periods takes those points back.
    const int64_t periods = (static_cast<int64_t>(t) - recovery) / period_;
    // A value already above the cap is its own limit and is not cut: with a cap of 100, 120 stays
    // 120.
    const int64_t next = std::min<int64_t>(static_cast<int64_t>(value) + periods, std::max(value, cap_));
    const int64_t gain = next - value;
    // Moves by the credited periods only. With a period of 120 and room below the cap, 300 elapsed
    // seconds give 2 points and move recovery by 240, leaving 60 seconds counted.
    recovery = static_cast<int>(recovery + gain * period_);
    value = static_cast<int>(next);
}

int EnergyClock::SecondsLeft(int recovery, int t) const {
    return static_cast<int>(std::max<int64_t>(0, static_cast<int64_t>(recovery) + period_ - t));
}

}  // namespace game

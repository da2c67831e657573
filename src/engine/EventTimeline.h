#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Which timed marks a playhead passes as it moves forward over an animation that may
// repeat. Skeleton tracks and clips share it so their events and pass ends agree.
class EventTimeline {
public:
    enum class Repeat { Once, Loop, PingPong };

    // Visits, in playing order, each mark crossed when the playhead moves from `from` to
    // `to` (from < t <= to; t == from too when `includeFrom`, so marks at 0 fire on the first
    // step). `timeOf(i)` gives mark i of `count`, ascending. Times run unwrapped: pass k of a
    // repeating animation covers [k * length, (k + 1) * length).
    static void ForEachCrossed(size_t count, const std::function<float(size_t)>& timeOf, float length,
                               Repeat repeat, double from, double to, bool includeFrom,
                               const std::function<void(size_t)>& visit);

    // Ends of passes in (from, to] for a repeating animation; 0 when the length is not positive.
    static int64_t PassesEnded(float length, double from, double to);

    // More passes than this in one step are skipped, so a tiny length cannot stall a frame.
    static constexpr int64_t kMaxPassesPerStep = 1000;
};

}  // namespace engine

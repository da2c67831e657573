/*
 * Works out which marks on a timeline a step from one time to another crosses. A repeating
 * timeline is unrolled into passes of the given length, and each mark is tested at its absolute
 * time within each pass.
 */
#include "engine/EventTimeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The start is normally left out and the end included, so a mark where two steps meet is visited
// once. includeFrom lets a step take a mark at its very start.
bool InWindow(double t, double from, double to, bool includeFrom) {
    return (t > from || (includeFrom && t == from)) && t <= to;
}

// Clamped so that a huge time over a tiny length cannot overflow the cast.
int64_t PassIndex(double t, float length) {
    return static_cast<int64_t>(std::clamp(std::floor(t / length), -1e15, 1e15));
}

// Also refuses a step that runs backwards.
bool ValidSpan(double from, double to) { return std::isfinite(from) && std::isfinite(to) && to >= from; }

}  // namespace

void EventTimeline::ForEachCrossed(size_t count, const std::function<float(size_t)>& timeOf, float length,
                                   Repeat repeat, double from, double to, bool includeFrom,
                                   const std::function<void(size_t)>& visit) {
    if (count == 0 || !ValidSpan(from, to)) return;
    // Written as a negation so that a NaN length is treated as not repeating.
    if (repeat == Repeat::Once || !(length > 0)) {
        for (size_t i = 0; i < count; ++i)
            if (InWindow(timeOf(i), from, to, includeFrom)) visit(i);
        return;
    }
    const int64_t first = std::max<int64_t>(0, PassIndex(from, length));
    // Bounds the work of a huge step; passes beyond the limit are not visited.
    const int64_t last = std::min(PassIndex(to, length), first + kMaxPassesPerStep);
    for (int64_t pass = first; pass <= last; ++pass) {
        const double start = static_cast<double>(pass) * length;
        const bool backwards = repeat == Repeat::PingPong && pass % 2 == 1;
        for (size_t n = 0; n < count; ++n) {
            // Backward passes take the marks last to first, which keeps visits in time order when
            // the marks are sorted by time.
            const size_t i = backwards ? count - 1 - n : n;
            // With length 2, a mark at 0.5 is met 1.5 into pass 1, at time 3.5.
            const double local = backwards ? length - timeOf(i) : timeOf(i);
            // A mark on a turning point belongs to the pass that starts there, not to both.
            if (repeat == Repeat::PingPong && local >= length) continue;
            if (InWindow(start + local, from, to, includeFrom)) visit(i);
        }
    }
}

// Counts the pass boundaries between the two times: with length 2, going from 1 to 5 ends 2
// passes.
int64_t EventTimeline::PassesEnded(float length, double from, double to) {
    if (!(length > 0) || !ValidSpan(from, to)) return 0;
    return std::min(PassIndex(to, length) - PassIndex(from, length), kMaxPassesPerStep);
}

}  // namespace engine

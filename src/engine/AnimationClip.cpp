/*
 * Replaces unusable numbers with fallbacks and keeps events sorted by time.
 */
#include "engine/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

float Checked(float value, bool ok, float fallback, const std::string& clip, const char* what) {
    if (ok) return value;
    Log::Warning("clip '", clip, "': bad ", what, " ", value, ", using ", fallback);
    return fallback;
}

}  // namespace

// The warnings read name_ rather than the moved-from parameter, so name_ must stay declared ahead
// of length_ and frameRate_.
AnimationClip::AnimationClip(std::string name, float length, float frameRate, WrapMode wrapMode)
    : name_(std::move(name)),
      length_(Checked(length, std::isfinite(length) && length >= 0, 0, name_, "length")),
      frameRate_(Checked(frameRate, std::isfinite(frameRate) && frameRate > 0, 60, name_, "frame rate")),
      wrapMode_(wrapMode) {}

void AnimationClip::AddEvent(Event event) {
    event.time = Checked(event.time, std::isfinite(event.time) && event.time >= 0, 0, name_, "event time");
    // The time is repaired first because a NaN would break the order this search needs. With
    // events at 0, 1 and 1, a new one at 1 goes in at index 3.
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const Event& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

}  // namespace engine

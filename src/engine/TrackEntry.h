#pragma once

#include <functional>
#include <string>

#include "engine/SkeletonData.h"

namespace engine {

class SkeletonAnimation;

// One animation playing, or queued, on a track of a skeleton. The skeleton keeps it alive
// while it plays; a caller may hold the shared pointer longer and read it safely.
class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const SkeletonData::Event&)>;

    std::string animationName;
    int trackIndex = 0;
    float duration = 0;
    bool loop = false;
    float timeScale = 1;
    // Seconds this entry has played, scaled by its and the skeleton's time scale.
    float trackTime = 0;
    // Seconds of the previous entry's track time after which a queued entry starts;
    // for the entry of an empty track, seconds before it starts.
    float delay = 0;
    // At the end of a non-looping animation, and at the end of each pass of a looping one.
    Callback complete;
    EventCallback event;

    // Time within the animation: wrapped for a loop, held at the end otherwise.
    float animationTime() const;
    bool isComplete() const { return trackTime >= duration; }

private:
    friend class SkeletonAnimation;
    bool begun_ = false;  // has had its first step, so marks at 0 have fired
};

}  // namespace engine

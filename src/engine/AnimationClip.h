#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// A named clip of a clip animation: its length, frame rate, how it wraps and the events
// that call a function by name at given times. Clips are shared: an event added to a clip
// is seen by every player that holds it.
class AnimationClip {
public:
    enum class WrapMode {
        Once,          // plays to the end, then stops and rewinds
        Loop,
        PingPong,      // forwards, backwards, forwards...
        ClampForever,  // plays to the end and holds the last frame, still playing
    };
    using Argument = std::variant<std::monostate, std::string, int, float>;
    struct Event {
        float time = 0;
        std::string function;
        Argument argument;
    };

    AnimationClip(std::string name, float length, float frameRate = 60, WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    float frameRate() const { return frameRate_; }
    float frameCount() const { return length_ * frameRate_; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool looping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

    // Events stay ordered by time; one at the same time as another goes after it.
    void AddEvent(Event event);
    void ClearEvents() { events_.clear(); }
    const std::vector<Event>& events() const { return events_; }

private:
    std::string name_;
    float length_;
    float frameRate_;
    WrapMode wrapMode_;
    std::vector<Event> events_;
};

}  // namespace engine

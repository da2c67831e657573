#pragma once

#include <string>

namespace app {
class FrameLoop;
}

namespace roadplayer {

// Follows the tutorial's steps as a player does, from what the overlay shows: it taps the
// step's button or the control the step lifts, drags along a sliding finger, taps where a
// finger presses, presses the live control inside a lit hole, and waits out a step's delay.
class GuideFollower {
public:
    enum class Move { None, Waited, Tapped, Dragged };

    explicit GuideFollower(app::FrameLoop& loop) : loop_(loop) {}

    // Whether a tutorial step is on screen.
    static bool Shows();
    // The step on screen, or -1.
    static int Step();
    // One move for the step on screen; None when no step shows, or the step only points (the
    // player plays on) or offers nothing to press.
    Move Follow();
    // What the last move did, for a trace.
    const std::string& Last() const { return last_; }

private:
    app::FrameLoop& loop_;
    std::string last_;
};

}  // namespace roadplayer

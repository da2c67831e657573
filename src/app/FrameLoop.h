#pragma once

#include <functional>
#include <memory>

#include "engine/Time.h"

namespace app {

class MovedSystemClock;

// Drives the engine's frames. Headless runs step a manual clock by a fixed 1/60 s per frame,
// so a run is the same every time; the window steps by the real time between frames.
class FrameLoop {
public:
    static constexpr double kHeadlessStep = 1.0 / 60.0;

    // Installs a manual clock starting at `unixStart` (headless and tests).
    explicit FrameLoop(double unixStart);
    // Uses the system clocks (the window), movable by MoveWall and PassTime.
    FrameLoop();

    engine::ManualClock* manualClock() const { return manual_.get(); }
    // Moves only the wall clock by `seconds`, as a player who sets the phone's date does; the
    // game undoes it when it re-bases its clock at a resume.
    void MoveWall(double seconds);
    // `seconds` of real time pass with no frame (the phone asleep): the wall and the monotonic
    // clock move together, so the game keeps the time at a resume.
    void PassTime(double seconds);

    // One frame with the fixed step; the manual clock moves by the step first.
    void StepFixed();
    // Frames for `seconds` of game time; while the app is paused the clocks move, no frame runs.
    // On the system clock the frames are real-time ones for that long.
    void RunFor(double seconds);
    // Fixed-step frames, or real-time ones on the system clock.
    void RunFrames(int count);
    // One frame with the real time since the last (the window), then the after-frame hook.
    void StepRealtime();
    // Runs after every real-time step, paused or not: the window pumps its events, draws and
    // keeps the pace there.
    void SetAfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }

private:
    std::shared_ptr<engine::ManualClock> manual_;
    std::shared_ptr<MovedSystemClock> system_;
    double lastMonotonic_ = 0;
    std::function<void()> afterFrame_;
};

}  // namespace app

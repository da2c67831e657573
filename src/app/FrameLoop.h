#pragma once

#include <memory>

#include "engine/Time.h"

namespace app {

// Drives the engine's frames. Headless runs step a manual clock by a fixed 1/60 s per frame,
// so a run is the same every time; the window steps by the real time between frames.
class FrameLoop {
public:
    static constexpr double kHeadlessStep = 1.0 / 60.0;

    // Installs a manual clock starting at `unixStart` (headless and tests).
    explicit FrameLoop(double unixStart);
    // Uses the system clock (the window).
    FrameLoop();

    engine::ManualClock* manualClock() const { return manual_.get(); }

    // One frame with the fixed step; the manual clock moves by the step first.
    void StepFixed();
    // Frames for `seconds` of game time; while the app is paused the clocks move, no frame runs.
    void RunFor(double seconds);
    void RunFrames(int count);
    // One frame with the real time since the last (the window).
    void StepRealtime();

private:
    std::shared_ptr<engine::ManualClock> manual_;
    double lastMonotonic_ = 0;
};

}  // namespace app

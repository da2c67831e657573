#pragma once

#include <array>
#include <functional>

namespace engine {

// The frame loop's fixed order. Subsystems install their tick into their stage the first
// time they are used, so the loop knows no subsystem by name.
enum class FrameStage {
    Network,    // HTTP completions, so their callbacks run on the main thread this frame
    Input,      // pointer events
    Routines,   // timed routines
    Scenes,     // background scene loads
    Physics2D,  // 2D bodies at a fixed 1/60 s; dynamic bodies move their nodes before behaviours run
    Physics3D,  // fixed steps of the 3D world; nodes follow their bodies before behaviours run
    Update,     // behaviours' Start, Update and LateUpdate
    Tweens,
    Destroys,   // deferred destroys
    Render,
    Count
};

class Engine {
public:
    using Tick = std::function<void()>;

    static Engine& Get();

    void SetStage(FrameStage stage, Tick tick);
    bool HasStage(FrameStage stage) const;

    // One frame: the clock is read, time advanced by `step` (before scaling) and every
    // stage run in order. Nothing runs while the application is paused.
    void Frame(float step);

    bool paused() const { return paused_; }
    // Pause and resume as the host reports them: behaviours hear OnApplicationPause.
    void Pause();
    void Resume();
    bool quitRequested() const { return quitRequested_; }
    // Runs OnApplicationQuit once and asks the host to stop its loop.
    void Quit();
    void ResetForTests();

private:
    Engine() = default;
    std::array<Tick, static_cast<size_t>(FrameStage::Count)> stages_{};
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine

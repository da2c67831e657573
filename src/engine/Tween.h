#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Ease.h"
#include "engine/TweenTarget.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the last one ended
};

using TweenCallback = std::function<void()>;

// One timed change: waits its delay, then plays its duration once per loop, shaped by an ease.
// Subclasses say what is changed; this class keeps the clock, the loops and the callbacks.
// A tween is driven either by the manager (a root tween) or by the sequence that owns it.
class Tween {
public:
    static void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    static Ease DefaultEase() { return defaultEase_; }

    Tween(float duration, TweenTarget target);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- settings (before the tween starts, except the callbacks)
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);  // -1 loops forever
    void SetEase(Ease ease) { ease_ = ease; easeParam_.reset(); }
    void SetEase(Ease ease, float param) { ease_ = ease; easeParam_ = param; }
    void SetId(int id) { id_ = id; }
    void SetId(std::string id) { id_ = std::move(id); }
    void SetTarget(TweenTarget target) { target_ = std::move(target); }
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetRelative(bool relative);
    void SetSpeedBased(bool speedBased);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    // Plays from the given value to the current one; the target jumps to the given value now.
    void From();

    void OnStart(TweenCallback f) { onStart_ = std::move(f); }
    void OnUpdate(TweenCallback f) { onUpdate_ = std::move(f); }
    void OnStepComplete(TweenCallback f) { onStepComplete_ = std::move(f); }
    void OnComplete(TweenCallback f) { onComplete_ = std::move(f); }
    void OnKill(TweenCallback f) { onKill_ = std::move(f); }

    // --- control
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Back to the start (delay included) and playing; start values are kept.
    void Restart();
    // Jumps to the end and runs the completion; an endless tween ends its current loop.
    void Complete();
    void Kill(bool complete = false);
    // Dropped without callbacks: its target has gone.
    void KillQuietly() { killed_ = true; }
    // One frame of a root tween.
    void Tick(float dt, float unscaledDt);

    // --- state
    bool killed() const { return killed_; }
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool nested() const { return nested_; }
    bool TargetAlive() const { return target_.empty() || target_.alive(); }
    const void* targetKey() const { return target_.key(); }
    bool HasId(int id) const;
    bool HasId(std::string_view id) const;
    float elapsed() const;    // time played since the delay, loops included
    float duration() const { return duration_; }  // one loop
    int loops() const { return loops_; }
    int completedLoops() const { return cycle_; }
    // Delay plus every loop; infinite for an endless tween.
    double TotalDuration() const;

    // --- used by sequences
    void AdoptInto();  // becomes a nested tween driven by its sequence
    bool CanBeNested() const;
    // Moves to `time` since the start (delay included), forwards or backwards.
    void Goto(double time);
    // Back to time zero, showing the start values.
    virtual void Rewind();

protected:
    // Reads the start values; false when the target has gone.
    virtual bool Startup() = 0;
    // Shows loop `cycle` at the eased fraction (exactly 0 or 1 at the ends of a loop).
    virtual void Apply(int cycle, float eased) = 0;
    // Called as a restarting loop begins, before it is shown.
    virtual void BeginCycle(int /*cycle*/) {}
    // How far the change goes, for speed-based tweens; none when the kind has no distance.
    virtual std::optional<float> Distance() const { return std::nullopt; }
    // Swaps the start and the end for From(); false when this kind cannot.
    virtual bool ReverseFrom() { return false; }

    void ResetClock();
    bool started() const { return started_; }
    bool relative() const { return relative_; }
    LoopType loopType() const { return loopType_; }
    void SetDurationInternal(float seconds) { duration_ = seconds; }
    static void Fire(TweenCallback& slot, const char* what);

private:
    bool EnsureStarted();
    void ConvertSpeed();
    void CrossCycles(int64_t target);
    void Finish();
    float EndOfCycle(int64_t cycle) const;
    float EasedAt(int64_t cycle, double cycleTime) const;
    bool finite() const { return loops_ >= 0; }

    static inline Ease defaultEase_ = Ease::OutQuad;

    TweenTarget target_;
    std::variant<std::monostate, int, std::string> id_;
    float delay_ = 0;
    float duration_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    std::optional<float> easeParam_;
    double position_ = 0;  // since the start, delay included
    int cycle_ = 0;        // loops completed
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool playing_ = true;
    bool nested_ = false;
    bool unscaled_ = false;
    bool relative_ = false;
    bool speedBased_ = false;
    bool autoKill_ = true;
    TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine

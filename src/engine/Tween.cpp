/*
 * Runs the clock of a tween. Tick moves a root tween by calling Goto, and a nested one is moved by
 * Goto directly. Goto starts the tween once its delay has passed, crosses finished loops, shows
 * the current one through Apply and finishes at the end. Callbacks may kill or restart the tween
 * on the way, so killed_ is read again after the start and after crossing loops.
 */
#include "engine/Tween.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/SafeCall.h"

namespace engine {
namespace {

// A frame that spans more loops than this skips the oldest: nobody watches a thousand loops
// pass in one frame, and an endless tween must never stall the frame.
constexpr int kMaxCyclesPerStep = 64;

float SanitizedTime(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning("Tween: ", what, " ", seconds, " is not a time, using 0");
    return 0;
}

}  // namespace

Tween::Tween(float duration, TweenTarget target)
    : target_(std::move(target)), duration_(SanitizedTime(duration, "duration")), ease_(defaultEase_) {}

Tween::~Tween() = default;

void Tween::SetDelay(float seconds) { delay_ = SanitizedTime(seconds, "delay"); }

void Tween::SetLoops(int loops, LoopType type) {
    // Zero loops count as one, and a negative number becomes -1, which finite() reads as endless.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

void Tween::SetRelative(bool relative) {
    if (started_) {
        Log::Warning("Tween: SetRelative after the tween started has no effect");
        return;
    }
    relative_ = relative;
}

void Tween::SetSpeedBased(bool speedBased) {
    if (started_) {
        Log::Warning("Tween: SetSpeedBased after the tween started has no effect");
        return;
    }
    speedBased_ = speedBased;
}

void Tween::From() {
    if (started_) {
        Log::Warning("Tween: From after the tween started has no effect");
        return;
    }
    if (!ReverseFrom()) Log::Warning("Tween: this kind of tween cannot play from a value");
}

void Tween::Restart() {
    if (killed_) return;
    Rewind();
    playing_ = true;
}

void Tween::Rewind() {
    ResetClock();
    // Before the start no start values have been read, so there is nothing to show. started_ stays
    // set, so a replay runs neither Startup nor OnStart again.
    if (started_) Apply(0, 0.0f);
}

void Tween::ResetClock() {
    position_ = 0;
    cycle_ = 0;
    completed_ = false;
}

void Tween::Complete() {
    if (killed_ || completed_ || !EnsureStarted()) return;
    if (finite())
        Goto(TotalDuration());
    else
        Finish();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        Complete();
        // Complete ends in Finish, which already kills an auto-kill root tween; without this check
        // OnKill would fire twice.
        if (killed_) return;
    }
    killed_ = true;
    Fire(onKill_, "tween OnKill");
}

void Tween::Tick(float dt, float unscaledDt) {
    if (killed_ || !playing_ || completed_ || nested_) return;
    if (!TargetAlive()) {
        Log::Debug("Tween: target gone, tween dropped");
        KillQuietly();
        return;
    }
    const float step = unscaled_ ? unscaledDt : dt;
    Goto(position_ + (step > 0 ? step : 0));
}

bool Tween::HasId(int id) const {
    const int* mine = std::get_if<int>(&id_);
    return mine && *mine == id;
}

bool Tween::HasId(std::string_view id) const {
    const std::string* mine = std::get_if<std::string>(&id_);
    return mine && *mine == id;
}

float Tween::elapsed() const {
    const double played = std::min(position_, TotalDuration()) - delay_;
    return played > 0 ? static_cast<float>(played) : 0.0f;
}

double Tween::TotalDuration() const {
    if (!finite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

void Tween::AdoptInto() { nested_ = true; }

bool Tween::CanBeNested() const { return !nested_ && !killed_ && !started_ && position_ == 0; }

// With delay 0.5, duration 2 and three restarting loops, time 5 gives t = 4.5: loop 2, 0.5 s into
// it, a fraction of 0.25 before easing.
void Tween::Goto(double time) {
    if (killed_) return;
    position_ = time > 0 ? time : 0;
    // An unstarted tween waits here, so its start values are read only when the delay is over. A
    // started one moved back into the delay goes on with t = 0 and shows its start.
    if (!started_ && position_ < delay_) return;
    if (!EnsureStarted()) return;
    const double t = std::max(0.0, position_ - delay_);
    if (duration_ <= 0 || (finite() && t >= static_cast<double>(duration_) * loops_)) {
        // Moving again to or past the end of a completed tween fires nothing; only moving back or
        // rewinding clears completed_.
        if (!completed_) Finish();
        return;
    }
    const auto target = static_cast<int64_t>(std::floor(t / duration_));
    if (target > cycle_) {
        CrossCycles(target);
        if (killed_) return;
    } else if (target < cycle_) {
        cycle_ = static_cast<int>(target);  // a sequence playing backwards
    }
    completed_ = false;
    Apply(cycle_, EasedAt(cycle_, t - static_cast<double>(target) * duration_));
    Fire(onUpdate_, "tween OnUpdate");
}

// The order matters: Startup reads the start values, which Distance may need, so the speed is
// converted after it. OnStart comes last and may kill the tween, hence the result.
bool Tween::EnsureStarted() {
    if (started_) return true;
    if (!TargetAlive() || !Startup()) {
        Log::Debug("Tween: target gone before the start, tween dropped");
        KillQuietly();
        return false;
    }
    started_ = true;
    // Inside a sequence the timeline is fixed when it is built, so the value stays a duration.
    if (speedBased_ && !nested_) ConvertSpeed();
    if (duration_ <= 0 && !finite()) {
        Log::Warning("Tween: an endless tween of zero duration plays once");
        loops_ = 1;
    }
    Fire(onStart_, "tween OnStart");
    return !killed_;
}

void Tween::ConvertSpeed() {
    const std::optional<float> distance = Distance();
    if (!distance) {
        Log::Warning("Tween: this kind of tween cannot be speed-based, the value stays a duration");
        return;
    }
    const float speed = duration_;
    if (!(speed > 0)) Log::Warning("Tween: speed ", speed, " is not positive, finishing at once");
    // A distance of 10 at speed 5 gives a duration of 2.
    duration_ = speed > 0 ? *distance / speed : 0;
}

void Tween::CrossCycles(int64_t target) {
    // Going from loop 0 to loop 1000 in one step, cycle_ jumps to 936 and the last 64 loop ends
    // are still run.
    if (target - cycle_ > kMaxCyclesPerStep) cycle_ = static_cast<int>(target - kMaxCyclesPerStep);
    while (cycle_ < target) {
        Apply(cycle_, EndOfCycle(cycle_));
        Fire(onStepComplete_, "tween OnStepComplete");
        if (killed_) return;
        ++cycle_;
        BeginCycle(cycle_);
    }
}

void Tween::Finish() {
    // An endless tween has no last loop, so it ends with the one it is in.
    const int last = finite() ? loops_ - 1 : cycle_;
    CrossCycles(last);
    if (killed_) return;
    Apply(last, EndOfCycle(last));
    cycle_ = last + 1;
    // Set before the callbacks: one that calls Restart clears completed_ again, and the auto-kill
    // check below then leaves the tween alive.
    completed_ = true;
    Fire(onUpdate_, "tween OnUpdate");
    Fire(onStepComplete_, "tween OnStepComplete");
    Fire(onComplete_, "tween OnComplete");
    if (autoKill_ && !nested_ && !killed_ && completed_) Kill();
}

float Tween::EndOfCycle(int64_t cycle) const {
    // Loops count from 0, so in a yoyo the odd ones run backwards and end at the start value.
    return loopType_ == LoopType::Yoyo && cycle % 2 == 1 ? 0.0f : 1.0f;
}

float Tween::EasedAt(int64_t cycle, double cycleTime) const {
    auto u = static_cast<float>(cycleTime / duration_);
    // Flipped before easing, so the way back retraces the way there: a quarter into an odd loop
    // shows the same as three quarters into an even one.
    if (loopType_ == LoopType::Yoyo && cycle % 2 == 1) u = 1 - u;
    return easeParam_ ? EaseValue(ease_, u, *easeParam_) : EaseValue(ease_, u);
}

void Tween::Fire(TweenCallback& slot, const char* what) {
    if (!slot) return;
    // Held aside while it runs, so a callback may replace itself; moving never allocates.
    TweenCallback running = std::move(slot);
    SafeCall(what, running);
    // A slot still empty means the callback did not replace itself, so it goes back for the next
    // firing. Until then, firing the same slot from inside the callback does nothing.
    if (!slot) slot = std::move(running);
}

}  // namespace engine

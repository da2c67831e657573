/*
 * Simulates emission as bookkeeping: each live particle is one death time in deaths_, measured on
 * clock_. Update feeds frame time to Advance, which emits through EmitOver and Emit, drops expired
 * entries and calls Finish once emission is over and none are left. Play starts a cycle; Stop and
 * Clear can reach Finish too, which applies the stop action.
 */
#include "engine/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {

namespace {

float Setting(float value, float min, float fallback, const char* what) {
    if (std::isfinite(value) && value >= min) return value;
    Log::Warning("particle effect: bad ", what, " ", value, ", using ", fallback);
    return fallback;
}

}  // namespace

void ParticleEffect::SetDuration(float seconds) {
    // A finite value is raised to the minimum, so 0 becomes 0.05; NaN and infinity go to Setting,
    // which warns and keeps the old duration.
    duration_ = std::isfinite(seconds) ? std::max(seconds, kMinDuration) : Setting(seconds, 0, duration_, "duration");
}

void ParticleEffect::SetSimulationSpeed(float speed) { simulationSpeed_ = Setting(speed, 0, simulationSpeed_, "speed"); }

void ParticleEffect::SetEmissionRate(float perSecond) { emissionRate_ = Setting(perSecond, 0, emissionRate_, "rate"); }

void ParticleEffect::SetLifetime(float seconds) { lifetime_ = Setting(seconds, 0, lifetime_, "lifetime"); }

template <class F>
void ParticleEffect::ForEach(bool withChildren, F f) {
    if (!withChildren || !node()) {
        f(*this);
        return;
    }
    for (ParticleEffect* effect : node()->GetComponentsInChildren<ParticleEffect>(true)) f(*effect);
}

void ParticleEffect::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleEffect& e) {
        // An effect that has stopped emitting but still shows particles may restart; clock_ isn't
        // reset, so the death times of those particles stay right.
        if (e.emitting_) return;
        e.playing_ = e.emitting_ = true;
        e.time_ = 0;
        e.emitCarry_ = 0;
        e.Emit(e.burstCount_);
    });
}

void ParticleEffect::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleEffect& e) {
        e.emitting_ = false;
        if (clear) e.deaths_.clear();
        // playing_ is tested so that stopping an idle effect doesn't run its stop action.
        if (e.playing_ && e.deaths_.empty()) e.Finish();
    });
}

void ParticleEffect::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleEffect& e) {
        e.deaths_.clear();
        if (e.playing_ && !e.emitting_) e.Finish();
    });
}

void ParticleEffect::OnEnable() {
    if (playOnAwake_) Play(false);
}

// A hidden effect shows nothing, so it starts over when it comes back.
void ParticleEffect::OnDisable() {
    playing_ = emitting_ = false;
    deaths_.clear();
}

void ParticleEffect::Update() { Advance(Time::deltaTime()); }

void ParticleEffect::Advance(float seconds) {
    if (!playing_) return;
    double left = std::max(0.0f, std::isfinite(seconds) ? seconds : 0.0f) * static_cast<double>(simulationSpeed_);
    clock_ += left;
    // Huge steps skip whole cycles rather than stall the frame; the particles are the same.
    for (int cycles = 0; emitting_ && left > 0 && cycles < 1000; ++cycles) {
        // With a duration of 5, time_ at 4.9 and 0.3 left, a looping effect emits for 0.1, wraps
        // with a burst, then emits for the other 0.2.
        const double toEnd = duration_ - time_;
        if (left < toEnd) {
            EmitOver(static_cast<float>(left));
            time_ += static_cast<float>(left);
            break;
        }
        EmitOver(static_cast<float>(toEnd));
        left -= toEnd;
        if (!loop_) {
            emitting_ = false;
            time_ = duration_;
        } else {
            time_ = 0;
            Emit(burstCount_);
        }
    }
    while (!deaths_.empty() && deaths_.front() <= clock_) deaths_.pop_front();
    if (!emitting_ && deaths_.empty()) Finish();
}

void ParticleEffect::Emit(int64_t count) {
    // With 1000 allowed and 990 live, a burst of 25 adds 10; the rest are dropped, not owed.
    const int64_t room = std::max<int64_t>(0, maxParticles_ - static_cast<int64_t>(deaths_.size()));
    for (int64_t i = std::min(count, room); i > 0; --i) deaths_.push_back(clock_ + lifetime_);
}

void ParticleEffect::EmitOver(float seconds) {
    // At 10 per second, steps of 0.016 add 0.16 each, so the seventh reaches 1.12, emits one
    // particle and carries 0.12.
    emitCarry_ += static_cast<double>(emissionRate_) * seconds;
    const double whole = std::floor(emitCarry_);
    emitCarry_ -= whole;
    // Capped before the cast, since a double beyond the int64_t range can't be converted.
    Emit(static_cast<int64_t>(std::min(whole, static_cast<double>(maxParticles_))));
}

void ParticleEffect::Finish() {
    playing_ = emitting_ = false;
    if (!node()) return;
    if (stopAction_ == StopAction::Disable) node()->SetActive(false);
    else if (stopAction_ == StopAction::Destroy) Node::Destroy(node());
}

}  // namespace engine

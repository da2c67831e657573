#pragma once

#include <cstdint>
#include <deque>

#include "engine/Component.h"

namespace engine {

// A particle effect: it emits for `duration` seconds (again and again when looping), and
// its particles live `lifetime` seconds. Only counts and times are kept; nothing is drawn.
// Play, Stop and Clear reach the effects below it too, as one effect is often built of
// several. Advances in Update by Time::deltaTime times the simulation speed.
class ParticleEffect : public Behaviour {
public:
    enum class StopAction { None, Disable, Destroy };  // what happens to the node once it has stopped

    static constexpr float kMinDuration = 0.05f;

    // --- settings
    float duration() const { return duration_; }
    void SetDuration(float seconds);  // at least kMinDuration
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float simulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float speed);
    float emissionRate() const { return emissionRate_; }  // particles per second
    void SetEmissionRate(float perSecond);
    int burstCount() const { return burstCount_; }  // particles at the start of each cycle
    void SetBurstCount(int count) { burstCount_ = count < 0 ? 0 : count; }
    float lifetime() const { return lifetime_; }
    void SetLifetime(float seconds);
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count < 0 ? 0 : count; }
    StopAction stopAction() const { return stopAction_; }
    void SetStopAction(StopAction action) { stopAction_ = action; }

    // --- playing
    void Play(bool withChildren = true);
    // Stops emitting; the live particles run out unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emitting, or still showing particles after it stopped emitting.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return static_cast<int>(deaths_.size()); }

    void Advance(float seconds);  // game seconds, before the simulation speed

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F> void ForEach(bool withChildren, F f);
    void Emit(int64_t count);
    void EmitOver(float seconds);
    void Finish();

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float simulationSpeed_ = 1;
    float emissionRate_ = 10;
    int burstCount_ = 0;
    float lifetime_ = 5;
    int maxParticles_ = 1000;
    StopAction stopAction_ = StopAction::None;

    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    double clock_ = 0;           // seconds simulated since the effect was made
    double emitCarry_ = 0;       // fraction of a particle owed to the next step
    std::deque<double> deaths_;  // when each live particle dies, earliest first
};

}  // namespace engine

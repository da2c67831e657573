#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

// The one-second countdown of a panel (or any behaviour): its tick runs at once when asked, then
// after every second of game time while the node stays active. Each owner has its own on its node,
// added on first use; it stops with the node as the owner's own routines did.
class Countdown : public engine::Behaviour {
public:
    Countdown() = default;
    // A copy made with a cloned node belongs to no one and does not run: its tick was the owner's.
    Countdown(const Countdown& other) : engine::Behaviour(other) {}
    Countdown& operator=(const Countdown&) = delete;

    // The owner's countdown, added to the owner's node when it has none yet (none without a node).
    static Countdown* On(engine::Behaviour& owner);
    static Countdown* Find(const engine::Behaviour& owner);
    static void StartOn(engine::Behaviour& owner, std::function<void()> tick, bool now = true,
                        std::function<bool()> more = {});
    static void StopOn(const engine::Behaviour& owner);
    static bool IsRunningOn(const engine::Behaviour& owner);

    // Restarts: `tick` at once when `now`, then once a second for as long as `more` (when given)
    // holds before the wait.
    void Start(std::function<void()> tick, bool now = true, std::function<bool()> more = {});
    void Stop();
    bool IsRunning() const;

private:
    // The behaviour's own start hook stays reachable beside the countdown's Start.
    using engine::Behaviour::Start;

    engine::Routine Run(std::function<void()> tick, std::function<bool()> more);

    const engine::Behaviour* owner_ = nullptr;
    engine::RoutineHandle routine_;
};

}  // namespace game

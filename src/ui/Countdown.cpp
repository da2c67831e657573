/*
 * Runs a tick once a second for a behaviour, through a component kept on that behaviour's node.
 * The static calls find or add the owner's component and forward to it; Start then replaces
 * whatever routine was running.
 */
#include "ui/Countdown.h"

#include "engine/Log.h"
#include "engine/Node.h"

namespace game {

Countdown* Countdown::On(engine::Behaviour& owner) {
    if (Countdown* found = Find(owner)) return found;
    if (!owner.node()) return nullptr;
    Countdown* made = owner.node()->AddComponent<Countdown>();
    made->owner_ = &owner;
    return made;
}

Countdown* Countdown::Find(const engine::Behaviour& owner) {
    const engine::Node* node = owner.node();
    if (!node) return nullptr;
    // Several behaviours can share one node, so the owner's address tells their countdowns apart.
    for (Countdown* countdown : node->GetComponents<Countdown>())
        if (countdown->owner_ == &owner) return countdown;
    return nullptr;
}

void Countdown::StartOn(engine::Behaviour& owner, std::function<void()> tick, bool now, std::function<bool()> more) {
    if (Countdown* countdown = On(owner)) return countdown->Start(std::move(tick), now, std::move(more));
    if (now && tick) tick();
    engine::Log::Warning("a countdown without a node does not run");
}

bool Countdown::IsRunningOn(const engine::Behaviour& owner) {
    const Countdown* countdown = Find(owner);
    return countdown && countdown->IsRunning();
}

void Countdown::StopOn(const engine::Behaviour& owner) {
    if (Countdown* countdown = Find(owner)) countdown->Stop();
}

void Countdown::Start(std::function<void()> tick, bool now, std::function<bool()> more) {
    Stop();
    if (now && tick) tick();
    routine_ = StartRoutine(Run(std::move(tick), std::move(more)));
}

void Countdown::Stop() {
    if (routine_) StopRoutine(routine_);
    routine_ = {};
}

// A routine that ended by itself leaves its handle set, so the engine is asked too.
bool Countdown::IsRunning() const { return routine_ && engine::Routines::IsRunning(routine_); }

// The routine keeps its own copy of the tick, so a tick that restarts or stops the countdown
// never destroys the function it is running in.
engine::Routine Countdown::Run(std::function<void()> tick, std::function<bool()> more) {
    // `more` is not asked again after the wait: with 3 left and a tick that takes one off, ticks
    // come at 1, 2 and 3 seconds, then the loop ends.
    while (!more || more()) {
        co_await engine::Seconds{1};
        if (tick) tick();
    }
}

}  // namespace game

/*
 * Runs the frame loop and the application's pause and quit state. Frame walks the stages in enum
 * order, calling the World directly for two of them and the installed ticks for the rest.
 */
#include "engine/Engine.h"

#include "engine/SafeCall.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

void Engine::SetStage(FrameStage stage, Tick tick) { stages_[static_cast<size_t>(stage)] = std::move(tick); }

bool Engine::HasStage(FrameStage stage) const { return static_cast<bool>(stages_[static_cast<size_t>(stage)]); }

void Engine::Frame(float step) {
    // The flags are read only here, so a stage that pauses or quits does not cut its own frame
    // short.
    if (paused_ || quitRequested_) return;
    Time::BeginFrame(step, Time::clock().Monotonic());
    for (size_t i = 0; i < stages_.size(); ++i) {
        const auto stage = static_cast<FrameStage>(i);
        // A tick installed for Update or Destroys is never called, as the World owns both.
        if (stage == FrameStage::Update) { World::Get().Update(); continue; }
        if (stage == FrameStage::Destroys) { World::Get().FlushDestroys(); continue; }
        if (stages_[i]) SafeCall("frame stage", stages_[i]);
    }
}

void Engine::Pause() {
    // Repeated reports from the host reach behaviours once.
    if (paused_) return;
    paused_ = true;
    World::Get().BroadcastApplicationPause(true);
}

void Engine::Resume() {
    if (!paused_) return;
    paused_ = false;
    World::Get().BroadcastApplicationPause(false);
}

void Engine::Quit() {
    if (quitRequested_) return;
    World::Get().BroadcastApplicationQuit();
    quitRequested_ = true;
}

// Installed stages stay in place.
void Engine::ResetForTests() {
    paused_ = false;
    quitRequested_ = false;
}

}  // namespace engine

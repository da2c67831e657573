/*
 * Keeps the registered scene builders and carries out switches, either at once or from a queue of
 * background loads. Each tick works on the front load only: it prepares it once, advances it by
 * one frame and, when it is ready and allowed, switches and completes it. Both ways end in the
 * same switch, which destroys the old roots before it runs the builder.
 */
#include "engine/Scenes.h"

#include <deque>
#include <map>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SafeCall.h"
#include "engine/World.h"

namespace engine {

namespace {
struct Builder {
    std::function<void()> build;
    std::function<void()> prepare;
};

struct State {
    std::map<int, Builder> builders;
    std::deque<std::shared_ptr<SceneLoad>> queue;
    // Roots destroyed by a switch stay allocated until the next Scenes stage, because the
    // switch may be asked from a callback of an object that it destroys.
    std::vector<std::shared_ptr<Node>> graveyard;
    int loadFrames = Scenes::kDefaultLoadFrames;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void Scenes::Register(int index, std::function<void()> build, std::function<void()> prepare) {
    InstallStage();
    state().builders[index] = {std::move(build), std::move(prepare)};
}

void Scenes::Load(int index) {
    InstallStage();
    // Checked first, so an unknown index leaves the queued loads alone.
    if (!Known(index)) return;
    AbandonQueued();
    Switch(index);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
    InstallStage();
    auto load = std::make_shared<SceneLoad>(index, state().loadFrames);
    if (!Known(index)) {
        // The caller gets an abandoned load rather than a null pointer; it never becomes done.
        load->Abandon();
        return load;
    }
    state().queue.push_back(load);
    return load;
}

int Scenes::activeIndex() { return World::Get().activeScene(); }

void Scenes::SetLoadFrames(int frames) { state().loadFrames = frames < 1 ? 1 : frames; }

int Scenes::loadFrames() { return state().loadFrames; }

void Scenes::InstallStage() {
    if (!Engine::Get().HasStage(FrameStage::Scenes)) Engine::Get().SetStage(FrameStage::Scenes, &Scenes::Tick);
}

void Scenes::Tick() {
    state().graveyard.clear();
    Application::DeliverPostedMessages();
    auto& queue = state().queue;
    if (queue.empty()) return;
    auto load = queue.front();
    if (!load->prepared_) {
        load->prepared_ = true;
        // Copied: the work may register scenes while it runs.
        const auto prepare = state().builders[load->sceneIndex()].prepare;
        if (prepare) SafeCall("scene prepare", prepare);
    }
    // If prepare called Load, this load is now abandoned with no frame counted, so Advance does
    // nothing and the next check ends the tick.
    load->Advance();
    // A load held back by its caller stays in front and keeps those behind it waiting.
    if (!load->readyToActivate()) return;
    // Removed before the switch, so a builder that calls Load does not abandon the load being
    // completed.
    queue.pop_front();
    Switch(load->sceneIndex());
    load->Complete();
}

void Scenes::Reset() {
    AbandonQueued();
    // Drops the builders too and restores the default frame count.
    state() = State{};
}

bool Scenes::Known(int index) {
    if (state().builders.count(index)) return true;
    Log::Error("Scenes: no scene ", index, " is registered; staying in scene ", activeIndex());
    return false;
}

void Scenes::Switch(int index) {
    auto& world = World::Get();
    std::vector<std::shared_ptr<Node>> doomed;
    for (const auto& root : world.roots())
        if (root->sceneIndex() != World::kPersistentScene) doomed.push_back(root);
    for (const auto& root : doomed) Node::DestroyImmediate(root.get());
    auto& graveyard = state().graveyard;
    graveyard.insert(graveyard.end(), doomed.begin(), doomed.end());
    world.SetActiveScene(index);
    // Copied: a builder may register scenes while it runs.
    const auto build = state().builders[index].build;
    // A builder that throws is logged; the switch is not undone.
    SafeCall("scene build", build);
}

void Scenes::AbandonQueued() {
    auto& queue = state().queue;
    for (auto& load : queue) {
        Log::Debug("Scenes: background load of scene ", load->sceneIndex(), " abandoned");
        load->Abandon();
    }
    queue.clear();
}

}  // namespace engine

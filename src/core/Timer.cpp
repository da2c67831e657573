/*
 * Runs callbacks after a delay, kept per owner in four parallel lists that share one index. Update
 * takes the frame's time off each delay through ProcessPair and Step, runs what has fallen due and
 * drops owners with no calls left. While that pass runs, processing_ is set and Remove and
 * RemoveAll only blank entries, because erasing would shift the indexes in use; a pass erases the
 * blanks when it reaches them.
 */
#include "core/Timer.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/SafeCall.h"
#include "engine/Time.h"

namespace game {

namespace {
// The owner's own enabled flag decides, not whether its object is shown.
bool MayRun(const engine::Handle<engine::Behaviour>& owner) {
    const engine::Behaviour* b = owner.get();
    return b && b->enabled();
}
}  // namespace

engine::Behaviour* Timer::OwnerOrSelf(engine::Behaviour* owner) { return owner ? owner : this; }

Timer::Item* Timer::Find(int key) {
    for (auto& [k, item] : items_)
        if (k == key) return &item;
    return nullptr;
}

std::string Timer::Add(std::string name, std::function<void()> action, float delay, engine::Behaviour* owner) {
    owner = OwnerOrSelf(owner);
    if (name.empty()) name = "timeout#" + std::to_string(++nextName_);
    if (!std::isfinite(delay)) {
        engine::Log::Warning("Timer: delay of '", name, "' is not a number; it runs at the next frame");
        delay = 0;
    }
    Item* item = Find(owner->instanceId());
    if (!item) item = &items_.emplace_back(owner->instanceId(), Item{}).second;
    item->times.push_back(delay);
    item->actions.push_back(std::move(action));
    item->nodes.push_back(owner->handle<engine::Behaviour>());
    item->names.push_back(name);
    return name;
}

// Cancels only the first waiting call with this name; blanked entries are passed over.
void Timer::Remove(const std::string& name, engine::Behaviour* owner) {
    Item* item = Find(OwnerOrSelf(owner)->instanceId());
    if (!item) return;
    for (size_t i = 0; i < item->size(); ++i)
        if (item->actions[i] && item->names[i] == name) {
            Cancel(*item, i);
            return;
        }
}

void Timer::RemoveAll(engine::Behaviour* owner) {
    const int key = OwnerOrSelf(owner)->instanceId();
    for (size_t p = 0; p < items_.size(); ++p) {
        if (items_[p].first != key) continue;
        if (!processing_) {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(p));
            return;
        }
        Item& item = items_[p].second;
        for (size_t i = 0; i < item.size(); ++i) Cancel(item, i);
        return;
    }
}

void Timer::Clear() {
    if (processing_) return;  // the running pass drops empty calls itself
    // Only entries with an empty action go, so waiting calls stay; going backwards keeps an erase
    // from shifting entries still to be checked.
    for (auto& [key, item] : items_)
        for (size_t i = item.size(); i-- > 0;)
            if (!item.actions[i]) Erase(item, i);
}

void Timer::Cancel(Item& item, size_t index) {
    if (!processing_) {
        Erase(item, index);
        return;
    }
    item.actions[index] = nullptr;
    item.names[index].clear();
}

void Timer::Erase(Item& item, size_t index) {
    const auto at = [index](auto& list) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(index)); };
    at(item.times);
    at(item.actions);
    at(item.nodes);
    at(item.names);
}

// Returns true when the entry is finished and may be erased. That includes a due call whose owner
// is gone or disabled: it is dropped, not put off.
bool Timer::Step(size_t pair, size_t call, float dt) {
    Item& item = items_[pair].second;
    if (!item.actions[call]) return true;
    item.times[call] -= dt;
    // A delay of 0.05 with frames of 0.02 leaves 0.03, 0.01 and then -0.01, so it runs in the
    // third frame.
    if (item.times[call] > 0) return false;
    if (MayRun(item.nodes[call])) {
        // Copied out: the callback may add calls, which moves the lists.
        const auto action = item.actions[call];
        // The item reference may dangle after this call, so only the return follows it.
        engine::SafeCall("Timer callback", action);
    }
    return true;
}

// The size is read again each round, so a call that a callback adds for this owner is reached in
// the same pass and loses this frame's time at once.
void Timer::ProcessPair(size_t pair, float dt) {
    // Indexes, not references: a callback may append calls or owners and so move the lists.
    for (size_t call = 0; call < items_[pair].second.size();)
        if (Step(pair, call, dt)) Erase(items_[pair].second, call);
        else ++call;
}

void Timer::Update() {
    const float dt = engine::Time::deltaTime();
    processing_ = true;
    for (size_t pair = 0; pair < items_.size();) {
        ProcessPair(pair, dt);
        if (items_[pair].second.size() == 0) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pair));
        else ++pair;
    }
    processing_ = false;
}

}  // namespace game

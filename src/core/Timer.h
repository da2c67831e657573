#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameSingleton.h"
#include "engine/Handle.h"

namespace game {

// One-shot delayed calls, grouped by owner and counted down with the scaled frame time.
// A call runs when due only if its owner still exists and is enabled; it is dropped either way.
//
// Calls are told apart by name, not by comparing callbacks (std::function has no equality):
// Add takes a name, or makes a unique one when given none, and returns it; Remove by that
// name stands for "remove the same function".
class Timer : public GameSingleton<Timer> {
public:
    static constexpr const char* kClassName = "Timer";

    // The pending calls of one owner, as parallel lists in the order they were added.
    struct Item {
        std::vector<float> times;
        std::vector<std::function<void()>> actions;
        std::vector<engine::Handle<engine::Behaviour>> nodes;
        std::vector<std::string> names;

        size_t size() const { return times.size(); }
    };

    // A null owner makes the timer itself the owner. Returns the call's name.
    std::string Add(std::string name, std::function<void()> action, float delay, engine::Behaviour* owner);
    // Removes the owner's earliest pending call of that name; nothing when none.
    void Remove(const std::string& name, engine::Behaviour* owner);
    void RemoveAll(engine::Behaviour* owner);
    // Drops every pending call whose callback is empty.
    void Clear();

    // Owner keys (the owner component's instance id) and their pending calls, in order.
    const std::vector<std::pair<int, Item>>& items() const { return items_; }

    void Update() override;

private:
    engine::Behaviour* OwnerOrSelf(engine::Behaviour* owner);
    Item* Find(int key);
    // Cancelling while calls run only empties the call; the running pass sweeps it, so the
    // indices the pass walks never shift under it.
    void Cancel(Item& item, size_t index);
    void Erase(Item& item, size_t index);
    // Counts one call down and runs it when due; true when the call is finished with.
    bool Step(size_t pair, size_t call, float dt);
    void ProcessPair(size_t pair, float dt);

    std::vector<std::pair<int, Item>> items_;
    bool processing_ = false;
    int nextName_ = 0;
};

}  // namespace game

/*
 * Keeps the running countdowns and feeds them time, either a frame's share or a skip. Both passes
 * walk a copy of the list, whose shared pointers keep an item alive even when its own callback
 * removes it.
 */
#include "core/TimetableMgr.h"

#include <algorithm>

#include "engine/Time.h"

namespace game {

std::shared_ptr<TimetableItem> TimetableMgr::Add(engine::Behaviour* owner, double timeSpan,
                                                 TimetableItem::PerAction perAct,
                                                 TimetableItem::CompleteAction completeAct, bool replace) {
    if (replace) Remove(owner);
    // Has to come before the next line, which moves the callback away.
    if (perAct) perAct(timeSpan);
    auto item = std::make_shared<TimetableItem>(owner, timeSpan, std::move(perAct), std::move(completeAct));
    items_.push_back(item);
    return item;
}

void TimetableMgr::Remove(const engine::Behaviour* owner) {
    std::erase_if(items_, [owner](const auto& item) { return item->OwnedBy(owner); });
}

void TimetableMgr::Remove(const std::shared_ptr<TimetableItem>& item) { std::erase(items_, item); }

bool TimetableMgr::Contains(const std::shared_ptr<TimetableItem>& item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
}

void TimetableMgr::SkipTime(float seconds) {
    // A snapshot: callbacks may add or remove countdowns while we go.
    const auto snapshot = items_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (Contains(*it) && (*it)->SkipTime(seconds)) Remove(*it);
}

void TimetableMgr::Update() {
    const float dt = engine::Time::deltaTime();
    const auto snapshot = items_;
    // A countdown removed earlier in this pass is passed over, and one added during it first
    // advances in the next Update.
    for (const auto& item : snapshot)
        if (Contains(item) && item->Advance(dt)) Remove(item);
}

}  // namespace game

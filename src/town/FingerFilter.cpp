/*
 * Returns the current touches without those that began over the UI; such a finger stays ignored
 * until it lifts, even if it slides off the control.
 */
#include "town/FingerFilter.h"

#include "engine/EventSystem.h"

namespace game {

std::vector<engine::Input::Touch> FingerFilter::Fingers() {
    std::vector<engine::Input::Touch> out;
    const int count = engine::Input::touchCount();
    std::set<int> seen;
    for (int i = 0; i < count; ++i) {
        const engine::Input::Touch t = engine::Input::GetTouch(i);
        seen.insert(t.fingerId);
        if (t.phase == engine::Input::TouchPhase::Began && engine::EventSystem::Get().IsPointerOverUi(t.position))
            ignored_.insert(t.fingerId);
        if (!ignored_.contains(t.fingerId)) out.push_back(t);
    }
    // Forgets lifted fingers, so a later touch with the same id is judged afresh.
    std::erase_if(ignored_, [&](int id) { return !seen.contains(id); });
    return out;
}

}  // namespace game

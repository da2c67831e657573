/*
 * Holds the members of a group as handles that can come up empty. Loops over the members go
 * through toggles(), which skips the empty ones, and UnregisterToggle sweeps them out of the list.
 */
#include "engine/ToggleGroup.h"

#include <algorithm>

#include "engine/Toggle.h"

namespace engine {

ToggleGroup::ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

void ToggleGroup::RegisterToggle(Toggle& t) {
    const auto members = toggles();
    if (std::find(members.begin(), members.end(), &t) == members.end()) toggles_.push_back(t.handle<Toggle>());
}

void ToggleGroup::UnregisterToggle(const Toggle& t) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == &t; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& t) {
    // toggles() builds a fresh vector, so a listener that adds or removes members while it hears
    // the change does not disturb this loop.
    for (Toggle* other : toggles())
        if (other != &t) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto members = toggles();
    return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* t : toggles()) t->SetIsOn(false);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles_)
        if (Toggle* t = h.get()) out.push_back(t);
    return out;
}

}  // namespace engine

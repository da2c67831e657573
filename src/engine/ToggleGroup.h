#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other);  // a copy starts with no members

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    void RegisterToggle(Toggle& t);
    void UnregisterToggle(const Toggle& t);
    // Turns every other member off (they hear it).
    void NotifyToggleOn(const Toggle& t);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();
    std::vector<Toggle*> toggles() const;

private:
    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine

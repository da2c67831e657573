#pragma once

#include "engine/Handle.h"
#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control. In a group, turning one on turns the others off, and the one that is
// on cannot be clicked off unless the group allows it. Its check graphic is enabled while on.
class Toggle : public Selectable {
public:
    Toggle();
    Toggle(const Toggle& other);  // listeners and group stay with the original

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const;
    void SetGraphic(Graphic* g);
    Signal<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEvent& e) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic() const;

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Handle<Graphic> graphic_;
    Signal<bool> onValueChanged_;
};

}  // namespace engine

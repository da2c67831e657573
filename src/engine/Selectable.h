#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PointerHandler.h"

namespace engine {

class Graphic;

// Base of the controls: an interactable flag that canvas groups can override, pressed and
// hover state, and selection (the event system selects the control pressed last; typed
// text goes to the selected control).
class Selectable : public Behaviour, public PointerHandler {
public:
    explicit Selectable(unsigned extraKinds = 0);
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Its own flag, its groups and its activity together.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }

    // The graphic that shows the control's state; its own node's graphic when unset.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;
    void OnDisable() override;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnTextInput(std::string_view) {}
    virtual void OnBackspace() {}
    virtual void OnSubmit() {}

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Handle<Graphic> targetGraphic_;
};

}  // namespace engine

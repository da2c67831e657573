#include "engine/Toggle.h"

#include "engine/Graphic.h"
#include "engine/ToggleGroup.h"

namespace engine {

Toggle::Toggle() : Selectable(PointerBit(PointerEventKind::Click)) {}

Toggle::Toggle(const Toggle& other) : Selectable(other), isOn_(other.isOn_) {}

ToggleGroup* Toggle::group() const { return group_.get(); }
Graphic* Toggle::graphic() const { return graphic_.get(); }

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic();
    if (on)
        if (ToggleGroup* g = group_.get()) g->NotifyToggleOn(*this);
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = group ? group->handle<ToggleGroup>() : Handle<ToggleGroup>();
    if (!group) return;
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g ? g->handle<Graphic>() : Handle<Graphic>();
    ShowGraphic();
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    const ToggleGroup* g = group_.get();
    if (isOn_ && g && !g->allowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    ShowGraphic();
    if (ToggleGroup* g = group_.get(); g && isOn_) g->NotifyToggleOn(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

}  // namespace engine

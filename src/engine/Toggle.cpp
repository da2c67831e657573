/*
 * Flips an on/off state on click, shows it by enabling a graphic and keeps it in step with an
 * optional group. Changes go through Set, which updates the graphic, then the group, then the
 * listeners. Group and graphic are looked up from this node at each use, and either may be null.
 */
#include "engine/Toggle.h"

#include "engine/Graphic.h"
#include "engine/Node.h"
#include "engine/ToggleGroup.h"

namespace engine {

Toggle::Toggle() : Selectable(PointerBit(PointerEventKind::Click)) {}

// Listeners are not copied, and the copy joins the group only when JoinGroup runs for it.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), isOn_(other.isOn_), group_(other.group_), graphic_(other.graphic_) {}

ToggleGroup* Toggle::group() const {
    const Node* n = group_.Get(node());
    return n ? n->GetComponent<ToggleGroup>() : nullptr;
}

Graphic* Toggle::graphic() const {
    const Node* n = graphic_.Get(node());
    return n ? n->GetComponent<Graphic>() : nullptr;
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // Setting the same value again does nothing, so listeners hear only real changes.
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic();
    if (on)
        if (ToggleGroup* g = group()) g->NotifyToggleOn(*this);
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    // Must come before the reference changes, as group() finds the old group through it.
    if (ToggleGroup* old = group()) old->UnregisterToggle(*this);
    group_.Set(g ? g->node() : nullptr);
    JoinGroup();
}

void Toggle::SetGroupPath(std::string path) {
    if (ToggleGroup* old = group()) old->UnregisterToggle(*this);
    // Does not join the new group; OnEnable or Start does.
    group_.SetPath(std::move(path));
}

void Toggle::JoinGroup() {
    ToggleGroup* g = group();
    if (!g) return;
    g->RegisterToggle(*this);
    if (isOn_) g->NotifyToggleOn(*this);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_.Set(g ? g->node() : nullptr);
    ShowGraphic();
}

void Toggle::SetGraphicPath(std::string path) { graphic_.SetPath(std::move(path)); }

void Toggle::ShowGraphic() const {
    if (Graphic* g = graphic()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    const ToggleGroup* g = group();
    // Holds only for clicks: SetIsOn can still switch the toggle off.
    if (isOn_ && g && !g->allowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    ShowGraphic();
    JoinGroup();
}

// Paths from an asset lead somewhere only once the whole tree is built.
void Toggle::Start() {
    ShowGraphic();
    JoinGroup();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group()) g->UnregisterToggle(*this);
}

}  // namespace engine

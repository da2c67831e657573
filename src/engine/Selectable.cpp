/*
 * Pointer events are reduced to a pressed and a hovered flag, which derived controls can read
 * alongside IsInteractable. Disabling clears both flags.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Node.h"

namespace engine {

Selectable::Selectable(unsigned extraKinds)
    : PointerHandler(PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up) |
                     PointerBit(PointerEventKind::Enter) | PointerBit(PointerEventKind::Exit) | extraKinds) {}

// A copy refers to the graphic of its own node, not to the original's.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other), PointerHandler(other), interactable_(other.interactable_) {}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*node());
}

// The lookup runs on each call while no graphic is set or the handle yields none.
Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.get()) return g;
    return node() ? node()->GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g ? g->handle<Graphic>() : Handle<Graphic>();
}

// Interactability is tested only at the moment of the press; losing it later does not clear the
// flag.
void Selectable::OnPointerDown(PointerEvent&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(PointerEvent&) { pressed_ = false; }
// Hover is recorded even when the control is not interactable.
void Selectable::OnPointerEnter(PointerEvent&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEvent&) { hovered_ = false; }

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
}

}  // namespace engine

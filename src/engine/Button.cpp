/*
 * Runs the onClick listeners on a pointer click, provided the control is interactable then.
 */
#include "engine/Button.h"

namespace engine {

Button::Button() : Selectable(PointerBit(PointerEventKind::Click)) {}

Button::Button(const Button& other) : Selectable(other) {}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace engine

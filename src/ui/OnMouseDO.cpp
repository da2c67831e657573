/*
 * Forwards each OnMouse entry point to its virtual handler when a raycast finds no UI.
 */
#include "ui/OnMouseDO.h"

#include "engine/Input.h"
#include "engine/UiRaycaster.h"

namespace game {

void OnMouseDO::OnMouseDown() {
    if (!IsPointerOverUi()) OnMouseDownHandler();
}

void OnMouseDO::OnMouseUp() {
    if (!IsPointerOverUi()) OnMouseUpHandler();
}

void OnMouseDO::OnMouseUpAsButton() {
    if (!IsPointerOverUi()) OnMouseUpAsButtonHandler();
}

void OnMouseDO::OnMouseDrag() {
    if (!IsPointerOverUi()) OnMouseDragHandler();
}

// Tests the pointer's present position, so a press begun on the scene but released over UI gets no
// OnMouseUpHandler.
bool OnMouseDO::IsPointerOverUi() { return !engine::UiRaycaster::RaycastAll(engine::Input::mousePosition()).empty(); }

}  // namespace game

/*
 * Passes clicks, presses and releases that land inside the focus hole to the second raycast hit
 * and drops the others.
 */
#include "ui/UGUIPenetrate.h"

#include "core/ExtendTools.h"
#include "engine/EventSystem.h"
#include "engine/UiRaycaster.h"

namespace game {

using engine::PointerBit;
using engine::PointerEventKind;

UGUIPenetrate::UGUIPenetrate()
    : PointerHandler(PointerBit(PointerEventKind::Click) | PointerBit(PointerEventKind::Down) |
                     PointerBit(PointerEventKind::Up)) {}

engine::Vec2 UGUIPenetrate::ScreenPointToAnchoredPosition(engine::Vec2 screenPoint) const {
    return ExtendTools::GetPosOnUI(engine::Vec3{screenPoint.x, screenPoint.y, 0}, ParentRect.get(), UICamera);
}

void UGUIPenetrate::Penetrate(PointerEventKind kind, engine::PointerEvent& e) const {
    const game::UIFocus* focus = UIFocus.get();
    // The hole's radius starts at 0 and the test is strict, so until a focus has been set no press
    // gets through, whatever lies underneath.
    if (!focus || !focus->ClickInsideArea(ScreenPointToAnchoredPosition(e.position))) return;
    const auto hits = engine::UiRaycaster::RaycastAll(e.position);
    // The first hit is the mask itself; the second is what lies under it.
    if (hits.size() < 2) return;
    engine::EventSystem::ExecutePointerEvent(hits[1].node.get(), kind, e);
}

}  // namespace game

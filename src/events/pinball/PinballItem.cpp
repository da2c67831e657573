/*
 * Turns pointer events on the knob into a pull and a launch. The press picks one of two modes,
 * IsEvent for a pull or IsPop for the shop, and the release acts on it and clears both. Heights
 * are in the table's local space, which BackPiecePosition supplies.
 */
#include "events/pinball/PinballItem.h"

#include <algorithm>

#include "core/data/PinballData.h"
#include "engine/Node.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballRules.h"
#include "ui/CanvasMgr.h"

namespace game {

using engine::PointerBit;
using engine::PointerEventKind;

PinballItem::PinballItem()
    : PointerHandler(PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up) |
                     PointerBit(PointerEventKind::BeginDrag) | PointerBit(PointerEventKind::Drag) |
                     PointerBit(PointerEventKind::EndDrag)) {}

PinballItem::PinballItem(const PinballItem& other) : Behaviour(other), PointerHandler(other) {}

void PinballItem::Awake() { Script = node()->GetComponentInParent<PinballPanel>(); }

void PinballItem::OnPointerDown(engine::PointerEvent& e) {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->CloseGuidePanel();
    const PinballData& data = PinballEvent::Data();
    // With 3 balls and a bet of 5 the pull is not armed, so drags do nothing.
    if (data.Count < data.Mul) {
        IsPop = true;
        return;
    }
    IsEvent = true;
    IsPop = false;
    PressPositionY = Script ? Script->BackPiecePosition(e.position).y : e.position.y;
}

void PinballItem::OnBeginDrag(engine::PointerEvent&) {}

void PinballItem::OnDrag(engine::PointerEvent& e) {
    if (IsEvent && Script) SetPosition(Script->BackPiecePosition(e.position).y);
}

// Applies the last position; after a release IsEvent is off and this moves nothing.
void PinballItem::OnEndDrag(engine::PointerEvent& e) { OnDrag(e); }

void PinballItem::SetPosition(float y) {
    const float diff = y - PressPositionY;
    // Upward moves are ignored and keep the old reference. From -320, a move to -310 changes
    // nothing, and a later one to -330 pulls by 10.
    if (diff > 0 || !Script) return;
    Script->SetSpringSize(PinballRules::KnobAfterDrag(Script->KnobY(), diff));
    PressPositionY = y;
}

void PinballItem::OnPointerUp(engine::PointerEvent&) {
    if (IsEvent && Script) {
        PinballData& data = PinballEvent::Data();
        // The bet is paid here and not at the press, and before DragFinishAnimation, which writes
        // the new count on the panel.
        data.Count = std::max(0, data.Count - data.Mul);
        Script->DragFinishAnimation();
    }
    IsEvent = false;
    if (!IsPop) return;
    IsPop = false;
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowPinballPickPanel();
}

}  // namespace game

/*
 * Passes presses, drags and releases on one area to the replacement panel, looking it up through a
 * handle at each event, so with no panel behind the handle the event is dropped.
 */
#include "town/RoleTurnArea.h"

#include "town/ReplacementPanel.h"

namespace game {

// The mask lists the same three event kinds that are overridden below.
RoleTurnArea::RoleTurnArea()
    : engine::PointerHandler(engine::PointerBit(engine::PointerEventKind::Down) |
                             engine::PointerBit(engine::PointerEventKind::Drag) |
                             engine::PointerBit(engine::PointerEventKind::Up)) {}

void RoleTurnArea::SetPanel(ReplacementPanel& panel) { panel_ = panel.handle<ReplacementPanel>(); }

void RoleTurnArea::OnPointerDown(engine::PointerEvent& e) {
    if (ReplacementPanel* panel = panel_.get()) panel->OnClickedDownBtn(e);
}

void RoleTurnArea::OnDrag(engine::PointerEvent& e) {
    if (ReplacementPanel* panel = panel_.get()) panel->OnClickedMoveBtn(e);
}

void RoleTurnArea::OnPointerUp(engine::PointerEvent&) {
    if (ReplacementPanel* panel = panel_.get()) panel->OnClickedUpBtn();
}

}  // namespace game

/*
 * Ties the Peak button on the board's strip to the ranking and keeps its visibility in step with
 * PeakEvent::Shown. Awake sets the first state and the click route, and later changes come through
 * the static Mirror, which needs no instance.
 */
#include "events/peak/PeakStripBtn.h"

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "engine/Node.h"
#include "events/peak/PeakEvent.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

void PeakStripBtn::Awake() {
    ListenTo(*node(), [this] { OnClickedPeakBtn(); });
    node()->SetActive(PeakEvent::Shown());
}

void PeakStripBtn::OnClickedPeakBtn() {
    // The event may have ended since the button was last shown, so the click asks again.
    if (!PeakEvent::Shown()) return;
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) PeakEvent::ShowPeakPanel(*mgr);
}

void PeakStripBtn::Mirror(bool shown) {
    const CheckerboardPanel* board = CheckerboardPanel::Find();
    const BoardGuide* guide = board ? BoardGuide::Of(*board) : nullptr;
    engine::Node* button = guide && guide->strip.field ? guide->strip.field("PeakBtn") : nullptr;
    // Touches the node only on a real change.
    if (button && button->activeSelf() != shown) button->SetActive(shown);
}

}  // namespace game

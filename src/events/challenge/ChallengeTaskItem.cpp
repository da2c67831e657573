/*
 * Connects the board's Challenge button to the board's widget slot for this activity. Awake wires
 * the click and fills the slot's callbacks, through which the button is shown or hidden and the
 * coins find their landing point.
 */
#include "events/challenge/ChallengeTaskItem.h"

#include "board/CheckerboardPanel.h"
#include "engine/Node.h"
#include "events/challenge/ChallengeEvent.h"
#include "events/challenge/ChallengeRules.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

void ChallengeTaskItem::Awake() {
    Icon = NodeLookup::NodeAt(*node(), "Icon", "ChallengeTaskItem");
    ListenTo(*node(), [this] { OnClickedChallengeBtn(); });
    CheckerboardPanel* board = node()->GetComponentInParent<CheckerboardPanel>();
    if (!board) return;
    BoardEventWidget& slot = board->eventHooks.Widget(ChallengeRules::kActivity);
    // The slot belongs to the board and can outlast this item, so its callbacks hold handles; once
    // the item is gone, init does nothing and iconPosition returns the zero vector.
    const engine::Handle<ChallengeTaskItem> held = handle<ChallengeTaskItem>();
    slot.init = [held](int status) {
        if (ChallengeTaskItem* item = held.get()) item->Init(status);
    };
    slot.handedIn = [board = board->handle<CheckerboardPanel>()](engine::Vec3 coin, engine::Vec3, int stars) {
        if (CheckerboardPanel* b = board.get()) b->UpdateChallengeData(coin, stars);
    };
    slot.iconPosition = [held] {
        const ChallengeTaskItem* item = held.get();
        const engine::Node* at = item ? (item->Icon ? item->Icon : item->node()) : nullptr;
        return at ? at->position() : engine::Vec3{};
    };
}

void ChallengeTaskItem::Init(int) { node()->SetActive(ChallengeEvent::Shown()); }

void ChallengeTaskItem::OnClickedChallengeBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowChallengePanel();
}

}  // namespace game

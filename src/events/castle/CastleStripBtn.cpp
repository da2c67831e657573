/*
 * Keeps one event button in step with the event's record and hooks the event's task cards into the
 * board. Init binds the parts, refreshes the button and then registers the board hooks; after that
 * UpdateTime alone refreshes visibility, time and count. Both work from the shared track and
 * record, so no progress is stored here.
 */
#include "events/castle/CastleStripBtn.h"

#include "board/CheckerboardPanel.h"
#include "board/TaskMgr.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/castle/CastleCheckboarderItem.h"
#include "events/castle/CastleEvent.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleRules.h"
#include "events/common/EventStripCard.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

void CastleStripBtn::Awake() { Bind(); }

// Keyed on the node pointer, so Awake and Init can both call it and the lookups and tap handler
// are set up once per node.
void CastleStripBtn::Bind() {
    if (bound_ == node()) return;
    bound_ = node();
    const std::string owner = row_->StripBtn();
    CastleBtnText = NodeLookup::TextAt(*node(), "CastleBtnText", owner);
    CastleBtnCountText = NodeLookup::TextAt(*node(), "btn/img4/CastleBtnCountText", owner);
    Dot = NodeLookup::NodeAt(*node(), "btn/img4", owner);
    StoreUi::OnClick(node(), [this] { OnClickedCastleBtn(); });
}

void CastleStripBtn::Init() {
    Bind();
    UpdateTime();
    TaskMgr* strip = TaskMgr::Find();
    CheckerboardPanel* board = strip ? strip->board() : nullptr;
    if (!board) return;
    // The hooks capture nothing, so they do not depend on this button staying alive.
    BoardEventWidget& slot = board->eventHooks.Widget(row_->activity);
    slot.tipInit = [](engine::Node& tip, int chain) {
        if (auto* card = tip.GetComponent<CastleCheckboarderItem>()) card->Init(static_cast<PieceType>(chain));
    };
    slot.tipDestory = [](engine::Node& tip) {
        if (auto* card = tip.GetComponent<CastleCheckboarderItem>()) card->Destory();
    };
}

void CastleStripBtn::UpdateTime() {
    const bool shown = CastleEvent::IsShown(*row_) && CastleRules::RewardWholeComplete(CastleEvent::Track(), row_->Data());
    // Toggles only on a change; a hidden button keeps its old texts until a later call shows it
    // again.
    if (node()->activeSelf() != shown) node()->SetActive(shown);
    if (!shown) return;
    EventStripCard::WriteTime(CastleBtnText, row_->activity);
    const int count = CastleRules::ClaimableCount(CastleEvent::Track(), row_->Data());
    NodeLookup::Write(CastleBtnCountText, count);
    NodeLookup::Show(Dot, count > 0);
}

void CastleStripBtn::OnClickedCastleBtn() const {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) CastleEvent::ShowPanel(*mgr, *row_);
}

}  // namespace game

/*
 * Keeps one event card current and answers its tap. Init binds the nodes, tells the board where
 * delivered currency should fly and runs the first refresh. UpdateTime is that refresh: it updates
 * the neighbouring cards, then shows or hides this one and writes its texts and red dot. The
 * activity, its record and its panel names are reached through row_, so the row must outlive the
 * card.
 */
#include "events/halloween/HalloweenTaskItem.h"

#include "board/CheckerboardPanel.h"
#include "core/data/HalloweenData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/CollectionTrack.h"
#include "events/common/EventStripCard.h"
#include "events/halloween/HalloweenEvent.h"
#include "events/halloween/HalloweenProgressTaskItem.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenRules.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<HalloweenTaskItem>& HalloweenTaskItem::Parts() {
    using P = HalloweenTaskItem;
    static const PartTable<P> table("HalloweenTaskItem", {
        ComponentPart("CountText", &P::CountText, PartKind::Text),
        ComponentPart("TimeText", &P::TimeText, PartKind::Text),
        NodePart("Icon", &P::Icon),
        NodePart("Tip", &P::Tip),
        ButtonPart("Btn", &P::OnClickedBtn),
    });
    return table;
}

void HalloweenTaskItem::Awake() { Bind(); }

void HalloweenTaskItem::Bind() {
    // Awake and Init both call this, in either order; remembering the node turns the second call
    // into a no-op.
    if (bound_ == node()) return;
    bound_ = node();
    Parts().Bind(*this, *node());
}

void HalloweenTaskItem::Init() {
    Bind();
    // Delivered orders fly the event's currency to the card's icon.
    if (CheckerboardPanel* board = CheckerboardPanel::Find(); board && Icon) {
        const engine::NodeHandle icon = Icon->handle();
        // The closure holds a handle to the icon, not the card, so it may outlive both; once the
        // icon is gone it yields the zero vector.
        board->eventHooks.Widget(row_->activity).iconPosition = [icon] {
            const engine::Node* n = icon.get();
            return n ? n->position() : engine::Vec3{};
        };
    }
    UpdateProgress();
}

void HalloweenTaskItem::UpdateProgress() {
    UpdateTime();
}

// Run by the board every 30 frames, so it also keeps the count the exchange may have spent.
void HalloweenTaskItem::UpdateTime() {
    // Comes before the early return below, so the side cards are refreshed even while this card is
    // hidden.
    SideCards();
    const bool shown = HalloweenEvent::Runs(*row_);
    if (node()->activeSelf() != shown) node()->SetActive(shown);
    if (!shown) return;
    EventStripCard::WriteTime(TimeText, row_->activity);
    NodeLookup::Write(CountText, row_->Data().Count);
    TipInit();
}

// The progress and ranking cards beside this one tick with it.
void HalloweenTaskItem::SideCards() const {
    const engine::Node* strip = node()->parent();
    if (!strip) return;
    if (engine::Node* card = strip->Find(row_->ProgressCard()))
        if (auto* progress = card->GetComponent<HalloweenProgressTaskItem>()) {
            progress->UpdateTime();
            progress->UpdateProgress();
        }
    if (engine::Node* card = strip->Find(row_->RankCard()))
        if (auto* rank = card->GetComponent<HalloweenRankTaskItem>()) rank->UpdateTime();
}

void HalloweenTaskItem::TipInit() { NodeLookup::Show(Tip, HalloweenRules::Tip(CollectionTrack::Of(row_->type), row_->Data())); }

void HalloweenTaskItem::OnClickedBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    HalloweenData& data = row_->Data();
    if (!data.IsStart || !data.IsGuide) return HalloweenEvent::ShowPanel(*mgr, *row_);
    // Cleared before the start panel opens, so the next tap takes the ShowPanel branch above.
    data.IsStart = false;
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) board->ClosePanel();
    const engine::Handle<CanvasMgr> held = mgr->handle<CanvasMgr>();
    const HalloweenRow* row = row_;
    mgr->InsertBulletBox(row_->Panel(), [held, row] {
        if (CanvasMgr* m = held.get()) m->ShowPlainPanel(row->StartPanel());
    });
}

}  // namespace game

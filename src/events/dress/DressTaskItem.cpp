/*
 * Draws the event's card from the shared record and opens the map when pressed. Awake binds the
 * parts that the later calls write to. The card keeps no copy of the numbers, so UpdateProgress
 * has to run again after the tokens or the level change.
 */
#include "events/dress/DressTaskItem.h"

#include "core/data/DressData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/EventStripCard.h"
#include "events/dress/DressConfigs.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressMapStatus.h"
#include "events/dress/DressRules.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<DressTaskItem>& DressTaskItem::Parts() {
    using P = DressTaskItem;
    static const PartTable<P> table(DressHooks::kCard,
                                    {ComponentPart<engine::Text>("DescText", &P::DescText, PartKind::Text),
                                     ComponentPart<engine::Image>("Icon", &P::Icon, PartKind::Image),
                                     NodePart("Red", &P::Red),
                                     ComponentPart<engine::Text>("TimeText", &P::TimeText, PartKind::Text)});
    return table;
}

void DressTaskItem::Awake() {
    Parts().Bind(*this, *node());
    ListenTo(*node(), [this] { OnClickedDressBtn(); });
}

void DressTaskItem::Init() {
    SetDisplay();
    UpdateProgress();
}

void DressTaskItem::SetDisplay() { node()->SetActive(DressHooks::IsShown()); }

void DressTaskItem::UpdateProgress() {
    const DressData& data = DressHooks::Data();
    const DressItemConfigs* row = DressRules::CurrentRow(DressHooks::Configs(), data.Level);
    // Without any row the cost is 0, which gives a full bar, no dot and a text ending in /0. With
    // 30 tokens against a cost of 40 the bar stands at 0.75 and the dot is hidden.
    const int cost = row ? row->Count : 0;
    NodeLookup::Show(Red, DressRules::Affords(data.Count, cost));
    NodeLookup::Fill(Icon, DressRules::Fill(data.Count, cost));
    NodeLookup::Write(DescText, DressRules::ProgressText(data.Count, cost));
}

void DressTaskItem::UpdateTime() {
    EventStripCard::WriteTime(TimeText, DressRules::kActivity);
    // Visibility is tested again with each time update, so the card hides once the event stops
    // showing.
    SetDisplay();
}

void DressTaskItem::OnClickedDressBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowDressMapPanel(DressMapStatus::None);
}

}  // namespace game

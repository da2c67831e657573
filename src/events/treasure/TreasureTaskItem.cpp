/*
 * Keeps the strip card in step with the treasure record, which it reads afresh on each update
 * instead of keeping a copy. Awake finds the nodes that the updates write to, so it has to run
 * before Init, UpdateProgress or UpdateTime.
 */
#include "events/treasure/TreasureTaskItem.h"

#include <algorithm>
#include <string>

#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/data/TreasureData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/EventStripCard.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureRules.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

// Null covers a missing strip, content node, card or component alike, so callers test just once.
TreasureTaskItem* TreasureTaskItem::Find() {
    const TaskMgr* strip = TaskMgr::Find();
    engine::Node* card = strip && strip->ContentSize ? strip->ContentSize->Find(TreasureEvent::kTaskItem) : nullptr;
    return card ? card->GetComponent<TreasureTaskItem>() : nullptr;
}

bool TreasureTaskItem::Shows() {
    return TreasureEvent::IsShown() && TreasureEvent::Data().GetList.size() < static_cast<size_t>(TreasureRules::kClaimsMax);
}

void TreasureTaskItem::Awake() {
    const engine::Node& root = *node();
    CountText = NodeLookup::TextAt(root, "CountText", TreasureEvent::kTaskItem);
    TimeText = NodeLookup::TextAt(root, "TimeText", TreasureEvent::kTaskItem);
    Icon = NodeLookup::At<engine::Image>(root, "Icon", TreasureEvent::kTaskItem);
    Tip = NodeLookup::NodeAt(root, "Tip", TreasureEvent::kTaskItem);
    ListenTo(*node(), [this] { OnClickedBtn(); });
}

void TreasureTaskItem::Init() {
    UpdateProgress();
    node()->SetActive(Shows());
}

void TreasureTaskItem::UpdateProgress() {
    NodeLookup::Write(CountText, TreasureEvent::Data().Count);
    TipInit();
}

void TreasureTaskItem::UpdateTime() {
    EventStripCard::WriteTime(TimeText, Id(Activity::Treasure));
    // Visibility is tested again with the clock, so the card can hide or return without another
    // Init.
    node()->SetActive(Shows());
}

void TreasureTaskItem::TipInit() {
    const TreasureData& data = TreasureEvent::Data();
    // Comparing counts works because a level enters `GetList` once and only when done: 3 done and
    // 2 claimed shows the tip. The max keeps a negative level from turning into a huge unsigned
    // number.
    NodeLookup::Show(Tip, data.GetList.size() < static_cast<size_t>(std::max(data.Level, 0)));
}

void TreasureTaskItem::OnClickedBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowTreasurePanel();
}

}  // namespace game

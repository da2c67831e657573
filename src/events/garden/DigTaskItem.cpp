/*
 * Keeps a dig event's card on the order strip in step with the event's record and the top bar. The
 * card holds no state of its own: each update reads the tool count or the button's text afresh, so
 * updates can be repeated in any order once Awake has found the child nodes. A click opens the
 * board of the card's row.
 */
#include "events/garden/DigTaskItem.h"

#include <string>

#include "board/TaskMgr.h"
#include "core/data/GardenData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigRow.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

DigTaskItem* DigTaskItem::Find(const DigRow& row) {
    const TaskMgr* strip = TaskMgr::Find();
    // The card is found by node name, so its node must be called what row.TaskItem() returns, such
    // as GardenTaskItem.
    engine::Node* card = strip && strip->ContentSize ? strip->ContentSize->Find(row.TaskItem()) : nullptr;
    return card ? card->GetComponent<DigTaskItem>() : nullptr;
}

void DigTaskItem::Awake() {
    const engine::Node& root = *node();
    const std::string owner = row_->TaskItem();
    Tip = NodeLookup::NodeAt(root, "Tip", owner);
    TimeText = NodeLookup::TextAt(root, "TimeText", owner);
    CountText = NodeLookup::TextAt(root, "CountText", owner);
    ListenTo(*node(), [this] { OnClickedBtn(); });
}

void DigTaskItem::Init() {
    UpdateProgress();
    UpdateTime();
}

void DigTaskItem::UpdateProgress() {
    const int count = DigEvent::Data(*row_).Count;
    NodeLookup::Write(CountText, count);
    NodeLookup::Show(Tip, count > 0);
}

void DigTaskItem::UpdateTime() {
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(row_->activity) : nullptr;
    // The countdown is copied from the top bar's button and not computed again, so the two agree;
    // without a button just the sprite tag is written.
    NodeLookup::Write(TimeText, "<sprite=0>" + (button ? button->text() : std::string()));
    // This can hide the card's own node, so showing it again depends on a caller reaching
    // UpdateTime from outside, for example through Find.
    node()->SetActive(DigEvent::IsShown(*row_));
}

void DigTaskItem::OnClickedBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    if (row_->search) mgr->ShowSearchPanel();
    else mgr->ShowGardenPanel();
}

}  // namespace game

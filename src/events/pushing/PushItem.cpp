/*
 * Holds one duel card's state, shows its picture and cover, and passes a tap on to the duel panel.
 * The side has to be set before the cell, since whether a card takes taps depends on both.
 */
#include "events/pushing/PushItem.h"

#include <string>

#include "engine/Image.h"
#include "engine/Node.h"
#include "events/pushing/PushingPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

void PushItem::Awake() {
    const engine::Node& root = *node();
    Icon = NodeLookup::At<engine::Image>(root, "Icon", PushingPanel::kItem);
    Mask = NodeLookup::NodeAt(root, "mask", PushingPanel::kItem);
    Bg = node()->GetComponent<engine::Image>();
    ListenTo(*node(), [this] { OnClickedItemBtn(); });
}

void PushItem::SetType(int type, int sort) {
    Type = type;
    Sort = sort;
    // The picture numbers start one above the types, so type -1 shows picture 0.
    NodeLookup::SetIcon(Icon ? Icon->node() : nullptr, "icon/push_icon_" + std::to_string(type + 1));
}

void PushItem::SetRaycastTarget(int index, int ix, int iy) {
    Index = index;
    // Side 1 takes taps only in its first row, and side 2 is flagged only in its last: on a grid 3
    // wide and 4 high, cells 0 to 2 and cells from 9 up.
    if (Bg) Bg->SetRaycastTarget(Sort == 1 && index >= 0 && index < ix);
    IsEvent = Sort == 2 && index >= ix * (iy - 1);
}

void PushItem::CompleteSetRaycastTarget() {
    IsEvent = false;
    if (Bg) Bg->SetRaycastTarget(false);
}

void PushItem::SetMask(bool active) { NodeLookup::Show(Mask, active); }

bool PushItem::GetMaskStatus() const { return NodeLookup::IsShown(Mask); }

void PushItem::OnClickedItemBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    if (auto* panel = dynamic_cast<PushingPanel*>(mgr->GetPanel(PushingPanel::kPanel))) panel->EventPushItem(Index, Sort, true);
}

}  // namespace game

#include "events/garden/DigItem.h"

#include "core/data/GardenData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigPanel.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigRules.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

void DigItem::Awake() {
    Icon = NodeLookup::At<engine::Image>(*node(), "Icon", row_->tilePool);
    if (Icon) ListenTo(*Icon->node(), [this] { OnClickedEventBtn(); });
}

void DigItem::Init(int index, int count) {
    Index = index;
    Count = count;
    if (Icon) Icon->SetRaycastTarget(true);
    engine::Tweens::Kill(node());
    node()->SetActive(true);
    node()->SetLocalScale({1, 1, 1});
    node()->SetLocalPosition(DigRules::TilePosition(index, count));
}

bool DigItem::Tappable() const { return Icon && Icon->raycastTarget(); }

void DigItem::OnClickedEventBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !Tappable()) return;
    if (DigEvent::Data(*row_).Count < 1) {
        if (row_->search) mgr->ShowSearchPickPanel();
        else mgr->ShowGardenPickPanel();
        return;
    }
    Icon->SetRaycastTarget(false);
    if (DigPanel* board = DigEvent::Panel(*row_, *mgr)) board->EventGardenItem(Index);
}

}  // namespace game

/*
 * Joins the event's stored record and config to the rules and the interface. An update passes the
 * record and the button's state to BinggoRules; a point update then redraws the board's card, and
 * drawing a card saves the player's data. The panel lookups cast what the canvas holds, so a panel
 * of another type counts as absent.
 */
#include "events/binggo/BinggoEvent.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "events/binggo/BinggoConfigs.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoRules.h"
#include "events/binggo/BinggoTaskItem.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

BinggoData& BinggoEvent::Data() { return RecordOf(Player().BinggoData); }

const BinggoConfigs& BinggoEvent::Configs() { return BinggoConfigs::Shipped(); }

bool BinggoEvent::IsShown() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(Id(Activity::Binggo));
}

void BinggoEvent::UpdateBinggoData(int value) {
    BinggoRules::UpdateBinggoData(Data(), value, IsShown());
    RefreshTaskItem();
}

void BinggoEvent::UpdateBinggoBall(int value, bool isBuy) { BinggoRules::UpdateBinggoBall(Data(), value, isBuy, IsShown()); }

void BinggoEvent::UpdateBinggoCheckboardData() {
    BinggoRules::UpdateBinggoCheckboardData(Data(), IsShown());
    PlayerDataManager::Save();
}

void BinggoEvent::RefreshTaskItem() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    // Without a canvas, or while the board is not showing, there is no card to redraw and the call
    // ends here.
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return;
    if (BinggoTaskItem* card = BinggoTaskItem::Find()) card->UpdateProgress();
}

BinggoPanel* BinggoEvent::Panel(const CanvasMgr& mgr) { return dynamic_cast<BinggoPanel*>(mgr.GetPanel(kPanel)); }

BinggoPanel* BinggoEvent::ShowingPanel(const CanvasMgr& mgr) {
    BinggoPanel* panel = Panel(mgr);
    return panel && panel->node()->activeInHierarchy() ? panel : nullptr;
}

}  // namespace game

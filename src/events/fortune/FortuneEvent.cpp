/*
 * Adds points to the player's fortune record while the HUD shows the event, then redraws the
 * event's card if the checkerboard panel is up.
 */
#include "events/fortune/FortuneEvent.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/FortuneData.h"
#include "events/fortune/FortuneConfigs.h"
#include "events/fortune/FortunePanel.h"
#include "events/fortune/FortuneTaskItem.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

FortuneData& FortuneEvent::Data() { return RecordOf(Player().FortuneData); }

const FortuneConfigs& FortuneEvent::Configs() { return FortuneConfigs::Shipped(); }

bool FortuneEvent::IsShown() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(Id(Activity::Fortune));
}

// Returns whether the points were added; a hidden event or a count of zero or less leaves the
// record untouched. The total is raised before the refresh, so the card is set up after the
// change.
bool FortuneEvent::UpdateFortuneData(int count) {
    if (!IsShown() || count <= 0) return false;
    Data().Count += count;
    RefreshTaskItem();
    return true;
}

void FortuneEvent::RefreshTaskItem() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return;
    if (FortuneTaskItem* card = FortuneTaskItem::Find()) card->Init();
}

FortunePanel* FortuneEvent::Panel(const CanvasMgr& mgr) { return dynamic_cast<FortunePanel*>(mgr.GetPanel(kPanel)); }

}  // namespace game

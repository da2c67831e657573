/*
 * Gives other code static access to the table's record, config, card and panel, with no state of
 * its own. Lookups go through the HUD or the canvas each time, so a call made before these exist
 * gets false or null.
 */
#include "events/pinball/PinballEvent.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PinballData.h"
#include "engine/Random.h"
#include "events/pinball/PinballConfigs.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballRules.h"
#include "events/pinball/PinballTaskItem.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

PinballData& PinballEvent::Data() { return RecordOf(Player().PinballData); }

const PinballConfigs& PinballEvent::Configs() { return PinballConfigs::Shipped(); }

bool PinballEvent::IsShown() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(Id(Activity::Pinball));
}

bool PinballEvent::MergeBall(float chance) {
    // The negated test also turns away a NaN chance. With chance 0.25, a roll of 0.2 drops a ball
    // and 0.3 does not.
    if (!IsShown() || !(chance > 0) || engine::Random::Value() > chance) return false;
    Data().Count += 1;
    RefreshTaskItem();
    return true;
}

void PinballEvent::RefreshTaskItem() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return;
    if (PinballTaskItem* card = PinballTaskItem::Find()) card->UpdateProgress();
}

// The cast gives null for an absent panel as well as for one of another type.
PinballPanel* PinballEvent::Panel(const CanvasMgr& mgr) { return dynamic_cast<PinballPanel*>(mgr.GetPanel(kPanel)); }

PinballPanel* PinballEvent::ShowingPanel(const CanvasMgr& mgr) {
    PinballPanel* panel = Panel(mgr);
    return panel && panel->node()->activeInHierarchy() ? panel : nullptr;
}

}  // namespace game

/*
 * Ties the contest's three panels and its strip card to the names SportsEvent holds, the panels
 * through RegisterPanel and the card through RegisterComponent, so both sides share one constant.
 */
#include "events/sports/SportsRegistry.h"

#include "events/sports/SportsEvent.h"
#include "events/sports/SportsPanel.h"
#include "events/sports/SportsSidePanels.h"
#include "events/sports/SportsTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

void SportsRegistry::Register() {
    PanelRegistry::RegisterPanel<SportsPanel>(SportsEvent::kPanel);
    PanelRegistry::RegisterPanel<SportsPreviewPanel>(SportsEvent::kPreviewPanel);
    PanelRegistry::RegisterPanel<SportsBalancePanel>(SportsEvent::kBalancePanel);
    PanelRegistry::RegisterComponent<SportsTaskItem>(SportsEvent::kCard);
}

}  // namespace game

/*
 * Ties the racing event's names, taken as constants from RacingEvent, to the classes built for
 * them. Five names go in as panels and the card as a component, so a class missing here cannot be
 * found by its name.
 */
#include "events/racing/RacingRegistry.h"

#include "events/racing/RacingEvent.h"
#include "events/racing/RacingPanel.h"
#include "events/racing/RacingSidePanels.h"
#include "events/racing/RacingTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

void RacingRegistry::Register() {
    PanelRegistry::RegisterPanel<RacingPanel>(RacingEvent::kPanel);
    PanelRegistry::RegisterPanel<RacingRoundPanel>(RacingEvent::kRoundPanel);
    PanelRegistry::RegisterPanel<RacingRankingPanel>(RacingEvent::kRankingPanel);
    PanelRegistry::RegisterPanel<RacingRewardPanel>(RacingEvent::kRewardPanel);
    PanelRegistry::RegisterPanel<RacingEndPanel>(RacingEvent::kEndPanel);
    PanelRegistry::RegisterComponent<RacingTaskItem>(RacingEvent::kCard);
}

}  // namespace game

/*
 * Ties the line board's panels and its two components to the names by which the panel registry
 * looks up their classes. Register only fills that registry, so it has to run before one of them
 * is created by name.
 */
#include "events/magic/MagicRegistry.h"

#include "events/magic/MagicEvent.h"
#include "events/magic/MagicItem.h"
#include "events/magic/MagicPanel.h"
#include "events/magic/MagicRewardPanel.h"
#include "events/magic/MagicSidePanels.h"
#include "events/magic/MagicTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

void MagicRegistry::Register() {
    PanelRegistry::RegisterPanel<MagicPanel>(MagicEvent::kPanel);
    PanelRegistry::RegisterPanel<MagicRewardPanel>(MagicEvent::kRewardPanel);
    PanelRegistry::RegisterPanel<MagicPackPanel>(MagicEvent::kPackPanel);
    PanelRegistry::RegisterPanel<MagicStartPanel>(MagicEvent::kStartPanel);
    PanelRegistry::RegisterPanel<MagicDemandPanel>(MagicEvent::kDemandPanel);
    PanelRegistry::RegisterComponent<MagicItem>("MagicItem");
    PanelRegistry::RegisterComponent<MagicTaskItem>(MagicEvent::kCard);
}

}  // namespace game

/*
 * Ties the asset names of the Dress event to the classes built for them. The pick, revive and card
 * names are the constants those classes' part tables also use; DressTaskItem is registered as a
 * component because it is a Behaviour, not a panel.
 */
#include "events/dress/DressRegistry.h"

#include "events/dress/DressHooks.h"
#include "events/dress/DressMapPanel.h"
#include "events/dress/DressPanel.h"
#include "events/dress/DressPickPanel.h"
#include "events/dress/DressTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

void DressRegistry::Register() {
    PanelRegistry::RegisterPanel<DressMapPanel>(DressHooks::kMapPanel);
    PanelRegistry::RegisterPanel<DressPanel>(DressHooks::kPanel);
    PanelRegistry::RegisterPanel<DressPickPanel>(DressHooks::kPickPanel);
    PanelRegistry::RegisterPanel<DressRevivePanel>(DressHooks::kRevivePanel);
    PanelRegistry::RegisterComponent<DressTaskItem>(DressHooks::kCard);
}

}  // namespace game

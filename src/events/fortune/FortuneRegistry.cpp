/*
 * Binds the shooter's panels and components to the names they are created by.
 */
#include "events/fortune/FortuneRegistry.h"

#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortuneItem.h"
#include "events/fortune/FortunePanel.h"
#include "events/fortune/FortunePickPanel.h"
#include "events/fortune/FortuneRewardPanel.h"
#include "events/fortune/FortuneSmallPanels.h"
#include "events/fortune/FortuneStartPanel.h"
#include "events/fortune/FortuneTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

// Panels and components go through separate calls: the cell and task items are parts placed inside
// panels. The first two names come from FortuneEvent constants, which other code shares, while the
// rest are literals here, so renaming one means changing its users by hand.
void FortuneRegistry::Register() {
    PanelRegistry::RegisterPanel<FortunePanel>(FortuneEvent::kPanel);
    PanelRegistry::RegisterPanel<FortuneStartPanel>(FortuneEvent::kStartPanel);
    PanelRegistry::RegisterPanel<FortunePickPanel>("FortunePickPanel");
    PanelRegistry::RegisterPanel<FortuneRewardPanel>("FortuneRewardPanel");
    PanelRegistry::RegisterPanel<FortuneInfoPanel>("FortuneInfoPanel");
    PanelRegistry::RegisterPanel<FortuneInsufficientPanel>("FortuneInsufficientPanel");
    PanelRegistry::RegisterPanel<FortuneBoxPanel>("FortuneBoxPanel");
    PanelRegistry::RegisterComponent<FortuneItem>("FortuneItem");
    PanelRegistry::RegisterComponent<FortuneTaskItem>("FortuneTaskItem");
}

}  // namespace game

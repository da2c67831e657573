/*
 * Ties the names used in assets to the table's C++ classes, so that panels and components can be
 * created from a string.
 */
#include "events/pinball/PinballRegistry.h"

#include "events/pinball/PinballBall.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballInfoPanel.h"
#include "events/pinball/PinballItem.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballPickPanel.h"
#include "events/pinball/PinballRewardPanel.h"
#include "events/pinball/PinballStartPanel.h"
#include "events/pinball/PinballTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

// The strings are the link to the assets: renaming a class leaves them working, but changing a
// string breaks each asset that still uses the old one. Panels and components are registered
// through separate calls.
void PinballRegistry::Register() {
    PanelRegistry::RegisterPanel<PinballPanel>(PinballEvent::kPanel);
    PanelRegistry::RegisterPanel<PinballPickPanel>("PinballPickPanel");
    PanelRegistry::RegisterPanel<PinballRewardPanel>("PinballRewardPanel");
    PanelRegistry::RegisterPanel<PinballStartPanel>(PinballEvent::kStartPanel);
    PanelRegistry::RegisterPanel<PinballInfoPanel>("PinballInfoPanel");
    PanelRegistry::RegisterComponent<PinballItem>("PinballItem");
    PanelRegistry::RegisterComponent<PinballBall>("PinballBall");
    PanelRegistry::RegisterComponent<PinballWall>("PinballWall");
    PanelRegistry::RegisterComponent<PinballStar>("PinballStar");
    PanelRegistry::RegisterComponent<PinballTaskItem>("PinballTaskItem");
}

}  // namespace game

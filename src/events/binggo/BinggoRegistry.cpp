/*
 * Binds the card's panels and components to the names under which they are looked up. Two names
 * come from BinggoEvent constants, so code using those constants stays in step.
 */
#include "events/binggo/BinggoRegistry.h"

#include "events/binggo/BinggoEvent.h"
#include "events/common/BinggoInfoPanel.h"
#include "events/binggo/BinggoItem.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoPickPanel.h"
#include "events/binggo/BinggoRewardPanel.h"
#include "events/binggo/BinggoStartPanel.h"
#include "events/binggo/BinggoTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

// The quoted names are keys: renaming a class leaves them valid, while changing a string breaks
// whatever refers to it.
void BinggoRegistry::Register() {
    PanelRegistry::RegisterPanel<BinggoPanel>(BinggoEvent::kPanel);
    PanelRegistry::RegisterPanel<BinggoPickPanel>("BinggoPickPanel");
    PanelRegistry::RegisterPanel<BinggoRewardPanel>("BinggoRewardPanel");
    PanelRegistry::RegisterPanel<BinggoStartPanel>(BinggoEvent::kStartPanel);
    PanelRegistry::RegisterPanel<BinggoInfoPanel>("BinggoInfoPanel");
    PanelRegistry::RegisterComponent<BinggoItem>("BinggoItem");
    PanelRegistry::RegisterComponent<BinggoTaskItem>("BinggoTaskItem");
}

}  // namespace game

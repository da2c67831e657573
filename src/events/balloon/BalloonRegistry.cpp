/*
 * Ties the darts game's four panels and two components to their names in PanelRegistry; the panel
 * names are the BalloonEvent constants, so a panel and the code that opens it share one spelling.
 */
#include "events/balloon/BalloonRegistry.h"

#include "core/ConfigMgr.h"
#include "events/balloon/BalloonEvent.h"
#include "events/balloon/BalloonItem.h"
#include "events/balloon/BalloonPanel.h"
#include "events/balloon/BalloonRewardPanel.h"
#include "events/balloon/BalloonStartPanel.h"
#include "events/balloon/BalloonStorePanel.h"
#include "events/balloon/BalloonTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

void BalloonRegistry::Register() {
    PanelRegistry::RegisterPanel<BalloonPanel>(BalloonEvent::kPanel);
    PanelRegistry::RegisterPanel<BalloonStartPanel>(BalloonEvent::kStartPanel);
    PanelRegistry::RegisterPanel<BalloonStorePanel>(BalloonEvent::kStorePanel);
    PanelRegistry::RegisterPanel<BalloonRewardPanel>(BalloonEvent::kRewardPanel);
    // This name is read from ConfigMgr when Register runs, so a change made there afterwards does
    // not reach this entry.
    PanelRegistry::RegisterComponent<BalloonItem>(ConfigMgr::BalloonItem.c_str());
    PanelRegistry::RegisterComponent<BalloonTaskItem>("BalloonTaskItem");
}

}  // namespace game

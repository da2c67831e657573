/*
 * Registers the panel and its two components under the names the assets use; ChallengeModule hands
 * this to the stage to run at install.
 */
#include "events/challenge/ChallengeRegistry.h"

#include "events/challenge/ChallengeItem.h"
#include "events/challenge/ChallengePanel.h"
#include "events/challenge/ChallengeTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

void ChallengeRegistry::Register() {
    PanelRegistry::RegisterPanel<ChallengePanel>(ChallengePanel::kName);
    PanelRegistry::RegisterComponent<ChallengeItem>("ChallengeItem");
    PanelRegistry::RegisterComponent<ChallengeTaskItem>("ChallengeTaskItem");
}

}  // namespace game

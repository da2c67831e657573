/*
 * Ties the season's panel and component classes to the names they are looked up by.
 */
#include "store/season/SeasonRegistry.h"

#include "store/season/FeierPassInfoPanel.h"
#include "store/season/FeierPassItem.h"
#include "store/season/FeierPassPanel.h"
#include "store/season/FeierPassRewardPanel.h"
#include "store/season/FeierPassTaskItem.h"
#include "store/season/SignPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void SeasonRegistry::Register() {
    PanelRegistry::RegisterPanel<FeierPassPanel>(FeierPassPanel::kName);
    PanelRegistry::RegisterPanel<FeierPassRewardPanel>(FeierPassRewardPanel::kName);
    PanelRegistry::RegisterPanel<FeierPassInfoPanel>(FeierPassInfoPanel::kName);
    PanelRegistry::RegisterPanel<SignPanel>(SignPanel::kName);
    // Components are keyed by literals, so renaming a class leaves its key alone; the key has to
    // stay equal to the name in the asset.
    PanelRegistry::RegisterComponent<FeierPassItem>("FeierPassItem");
    PanelRegistry::RegisterComponent<FeierPassTaskItem>("FeierPassTaskItem");
}

}  // namespace game

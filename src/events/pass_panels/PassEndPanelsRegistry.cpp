/*
 * Registers a panel for each copy in the welfare, start and reward tables, using the copy's name
 * as the panel's name. Welfare and start copies share one class per table, while reward copies are
 * sorted by name.
 */
#include "events/pass_panels/PassEndPanelsRegistry.h"

#include <string_view>

#include "events/pass_panels/FishingRewardPanel.h"
#include "events/pass_panels/PassRewardCopies.h"
#include "events/pass_panels/PassRewardPanel.h"
#include "events/pass_panels/PassStartCopies.h"
#include "events/pass_panels/PassStartPanel.h"
#include "events/pass_panels/PassWelfareCopies.h"
#include "events/pass_panels/PassWelfarePanel.h"
#include "events/pass_panels/TreasuremapRewardPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void PassEndPanelsRegistry::Register() {
    for (const WelfareCopy& copy : PassWelfareCopies::All()) PanelRegistry::RegisterPanel<PassWelfarePanel>(copy.name);
    for (const StartCopy& copy : PassStartCopies::All()) PanelRegistry::RegisterPanel<PassStartPanel>(copy.name);
    for (const RewardCopy& copy : PassRewardCopies::All()) {
        const std::string_view name = copy.name;
        // These two end panels have classes of their own. A new reward copy gets the common
        // PassRewardPanel unless a branch for its name is added here.
        if (name == "FishingRewardPanel") PanelRegistry::RegisterPanel<FishingRewardPanel>(copy.name);
        else if (name == "TreasuremapRewardPanel") PanelRegistry::RegisterPanel<TreasuremapRewardPanel>(copy.name);
        else PanelRegistry::RegisterPanel<PassRewardPanel>(copy.name);
    }
}

}  // namespace game

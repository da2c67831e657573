#include "hud/account/AccountRegistry.h"

#include "hud/account/DetailsPanel.h"
#include "hud/account/MailPanel.h"
#include "hud/account/MoreGamePanel.h"
#include "hud/account/NetworkErrorPanel.h"
#include "hud/account/WorldRankPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void AccountRegistry::Register() {
    PanelRegistry::RegisterPanel<NetworkErrorPanel>(NetworkErrorPanel::kName);
    PanelRegistry::RegisterPanel<MoreGamePanel>(MoreGamePanel::kName);
    PanelRegistry::RegisterPanel<WorldRankPanel>(WorldRankPanel::kName);
    PanelRegistry::RegisterPanel<MailPanel>(MailPanel::kName);
    PanelRegistry::RegisterPanel<DetailsPanel>(DetailsPanel::kName);
}

}  // namespace game

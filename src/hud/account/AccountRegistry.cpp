/*
 * Ties the panel classes of this group to the names they are opened by, one registration for each
 * class under its own kName. The openers pass such names to CanvasMgr::ShowPanel, some as kName
 * and some as plain string literals, so the two spellings have to agree.
 */
#include "hud/account/AccountRegistry.h"

#include "hud/account/DetailsPanel.h"
#include "hud/account/QuestionPanel.h"
#include "hud/account/DataPanel.h"
#include "hud/account/RestorePanel.h"
#include "hud/account/LoginPanel.h"
#include "hud/account/HeadPanel.h"
#include "hud/account/ExchangeCodePanel.h"
#include "hud/account/LogoffPanel.h"
#include "hud/account/LoginTipPanel.h"
#include "hud/account/LanguagePanel.h"
#include "hud/account/SettingPanel.h"
#include "hud/account/MailPanel.h"
#include "hud/account/MoreGamePanel.h"
#include "hud/account/NetworkErrorPanel.h"
#include "hud/account/WorldRankPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

// A new panel of this group needs its include above and a line here; nothing in this function
// finds classes by itself.
void AccountRegistry::Register() {
    PanelRegistry::RegisterPanel<NetworkErrorPanel>(NetworkErrorPanel::kName);
    PanelRegistry::RegisterPanel<MoreGamePanel>(MoreGamePanel::kName);
    PanelRegistry::RegisterPanel<WorldRankPanel>(WorldRankPanel::kName);
    PanelRegistry::RegisterPanel<MailPanel>(MailPanel::kName);
    PanelRegistry::RegisterPanel<DetailsPanel>(DetailsPanel::kName);
    PanelRegistry::RegisterPanel<QuestionPanel>(QuestionPanel::kName);
    // The name is "DataPanel", which AccountOpeners::ShowDataPanel repeats as a literal. Changing
    // kName alone would leave that opener asking for a name that is not registered here.
    PanelRegistry::RegisterPanel<DataPanel>(DataPanel::kName);
    PanelRegistry::RegisterPanel<RestorePanel>(RestorePanel::kName);
    PanelRegistry::RegisterPanel<LoginPanel>(LoginPanel::kName);
    PanelRegistry::RegisterPanel<HeadPanel>(HeadPanel::kName);
    PanelRegistry::RegisterPanel<ExchangeCodePanel>(ExchangeCodePanel::kName);
    PanelRegistry::RegisterPanel<LogoffPanel>(LogoffPanel::kName);
    PanelRegistry::RegisterPanel<LoginTipPanel>(LoginTipPanel::kName);
    PanelRegistry::RegisterPanel<LanguagePanel>(LanguagePanel::kName);
    PanelRegistry::RegisterPanel<SettingPanel>(SettingPanel::kName);
}

}  // namespace game

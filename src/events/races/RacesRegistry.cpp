/*
 * Ties the races' panel and component classes to the names PanelRegistry holds them under;
 * RacesModule::Install calls it before adding its rows.
 */
#include "events/races/RacesRegistry.h"

#include "events/races/BaileyPanel.h"
#include "events/races/RaceEndPanel.h"
#include "events/races/RaceNoticePanel.h"
#include "events/races/RaceTaskItem.h"
#include "events/races/SailboatItem.h"
#include "events/races/SailboatPanel.h"
#include "events/races/SandItem.h"
#include "events/races/SandPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void RacesRegistry::Register() {
    PanelRegistry::RegisterPanel<SailboatPanel>(SailboatPanel::kName);
    PanelRegistry::RegisterPanel<SandPanel>(SandPanel::kName);
    PanelRegistry::RegisterPanel<BaileyPanel>(BaileyPanel::kName);
    // From here on the names are literals, while the three above follow their class's kName and
    // change along with it.
    PanelRegistry::RegisterPanel<RaceNoticePanel>("RaceNoticePanel");
    PanelRegistry::RegisterPanel<RaceEndPanel>("RaceEndPanel");
    PanelRegistry::RegisterComponent<SailboatItem>("SailboatItem");
    PanelRegistry::RegisterComponent<SandItem>("SandItem");
    PanelRegistry::RegisterComponent<RaceTaskItem>("RaceTaskItem");
}

}  // namespace game

/*
 * Binds the event's panel and component classes to the string names PanelRegistry knows them by,
 * all in one call. Panels register under a constant, while the repeated parts inside them register
 * under a literal. The order of the lines carries no data from one to the next.
 */
#include "events/monopoly/MonopolyRegistry.h"

#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyExchangeItem.h"
#include "events/monopoly/MonopolyExchangePanel.h"
#include "events/monopoly/MonopolyNoticePanel.h"
#include "events/monopoly/MonopolyPackPanel.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/monopoly/MonopolyPassItem.h"
#include "events/monopoly/MonopolyPassPanel.h"
#include "events/monopoly/MonopolyRewardPanel.h"
#include "events/monopoly/MonopolySupplementPanel.h"
#include "events/monopoly/Slots.h"
#include "ui/PanelRegistry.h"

namespace game {

void MonopolyRegistry::Register() {
    // The board takes its name from the event class; the other panels bring their own kName.
    PanelRegistry::RegisterPanel<MonopolyPanel>(MonopolyEvent::kPanel);
    // Component names are plain literals, so renaming the class does not rename the entry.
    PanelRegistry::RegisterComponent<Slots>("Slots");
    PanelRegistry::RegisterPanel<MonopolyExchangePanel>(MonopolyExchangePanel::kName);
    PanelRegistry::RegisterComponent<MonopolyExchangeItem>("MonopolyExchangeItem");
    PanelRegistry::RegisterPanel<MonopolyPassPanel>(MonopolyPassPanel::kName);
    PanelRegistry::RegisterComponent<MonopolyPassItem>("MonopolyPassItem");
    PanelRegistry::RegisterPanel<MonopolyRewardPanel>(MonopolyRewardPanel::kName);
    PanelRegistry::RegisterPanel<MonopolyPackPanel>(MonopolyPackPanel::kName);
    PanelRegistry::RegisterPanel<MonopolySupplementPanel>(MonopolySupplementPanel::kName);
    PanelRegistry::RegisterPanel<MonopolyNoticePanel>(MonopolyNoticePanel::kName);
}

}  // namespace game

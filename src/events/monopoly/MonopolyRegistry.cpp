#include "events/monopoly/MonopolyRegistry.h"

#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/monopoly/Slots.h"
#include "ui/PanelRegistry.h"

namespace game {

void MonopolyRegistry::Register() {
    PanelRegistry::RegisterPanel<MonopolyPanel>(MonopolyEvent::kPanel);
    PanelRegistry::RegisterComponent<Slots>("Slots");
}

}  // namespace game

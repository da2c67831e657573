/*
 * Ties the names used by the assets to the panel and component classes; Register has to run before
 * the panel or its components are created by name, and ChristmasTreeModule queues it at install.
 */
#include "events/christmastree/ChristmasTreeRegistry.h"

#include "events/christmastree/ChristmasTree.h"
#include "events/christmastree/ChristmasTreeEvent.h"
#include "events/christmastree/ChristmasTreePanel.h"
#include "events/christmastree/ChristmasTreeTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

void ChristmasTreeRegistry::Register() {
    PanelRegistry::RegisterPanel<ChristmasTreePanel>(ChristmasTreeEvent::kPanel);
    PanelRegistry::RegisterComponent<ChristmasTree>("ChristmasTree");
    PanelRegistry::RegisterComponent<ChristmasTreeTaskItem>("ChristmasTreeTaskItem");
}

}  // namespace game

/*
 * Ties the names found in assets to the component classes that the panel and node registries
 * attach to them.
 */
#include "events/treasure/TreasureRegistry.h"

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "events/common/ToolPackPanel.h"
#include "events/common/TreasureHammera.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasurePanel.h"
#include "events/treasure/TreasureTaskItem.h"
#include "events/treasure/TreasureWall.h"
#include "ui/PanelRegistry.h"

namespace game {

void TreasureRegistry::Register() {
    PanelRegistry::RegisterComponent<TreasurePanel>(TreasureEvent::kPanel);
    PanelRegistry::RegisterComponent<TreasureWall>("TreasureWall");
    PanelRegistry::RegisterComponent<TreasureTaskItem>(TreasureEvent::kTaskItem);
    PanelRegistry::RegisterComponent<TreasureHammera>(TreasureHammera::kPool);
    // The callback runs after Register has returned, so it captures a pointer to the row that
    // Pack() refers to; that row has to live as long as the registration does.
    const ToolPackRow* pack = &TreasureEvent::Pack();
    engine::ComponentRegistry::Register(pack->name, [pack](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<ToolPackPanel>(*pack);
    });
}

}  // namespace game

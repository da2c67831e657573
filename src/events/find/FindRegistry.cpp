/*
 * Ties the two panels and the scene root component to the names under which the panel and
 * component registries know them.
 */
#include "events/find/FindRegistry.h"

#include "engine/ComponentRegistry.h"
#include "events/find/FindPanel.h"
#include "events/find/SeekItemMgr.h"
#include "events/find/SeekPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void FindRegistry::Register() {
    PanelRegistry::RegisterPanel<SeekPanel>(SeekPanel::kName);
    PanelRegistry::RegisterPanel<FindPanel>(FindPanel::kName);
    engine::ComponentRegistry::RegisterFields<SeekItemMgr>("SeekItemMgr");
}

}  // namespace game

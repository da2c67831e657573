/*
 * Registers the duel's two panels and its card component under the name constants of the panel
 * classes, so no name is spelled out here.
 */
#include "events/pushing/PushingRegistry.h"

#include "events/pushing/PushItem.h"
#include "events/pushing/PushingPanel.h"
#include "events/pushing/PushingPointPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void PushingRegistry::Register() {
    PanelRegistry::RegisterPanel<PushingPanel>(PushingPanel::kPanel);
    PanelRegistry::RegisterPanel<PushingPointPanel>(PushingPointPanel::kPanel);
    PanelRegistry::RegisterComponent<PushItem>(PushingPanel::kItem);
}

}  // namespace game

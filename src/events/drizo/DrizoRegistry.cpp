/*
 * Ties three names to the classes they create, the panel under its kName and two components; it
 * has to run before anything is looked up by those names.
 */
#include "events/drizo/DrizoRegistry.h"

#include "events/drizo/DrizoCameraMgr.h"
#include "events/drizo/DrizoGridItem.h"
#include "events/drizo/DrizoPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void DrizoRegistry::Register() {
    PanelRegistry::RegisterPanel<DrizoPanel>(DrizoPanel::kName);
    PanelRegistry::RegisterComponent<DrizoGridItem>("DrizoGridItem");
    PanelRegistry::RegisterComponent<DrizoCameraMgr>("DrizoCameraMgr");
}

}  // namespace game

/*
 * Ties three panel names to their classes; a name here must match the one an asset uses, or the
 * lookup fails.
 */
#include "hud/HudRegistry.h"

#include "hud/EvaluatePanel.h"
#include "hud/LevelPanel.h"
#include "hud/UpgradePanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void HudRegistry::Register() {
    PanelRegistry::RegisterPanel<UpgradePanel>("UpgradePanel");
    PanelRegistry::RegisterPanel<EvaluatePanel>("EvaluatePanel");
    PanelRegistry::RegisterPanel<LevelPanel>("LevelPanel");
}

}  // namespace game

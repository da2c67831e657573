/*
 * Binds asset names to C++ classes; the strings must match the names used in the assets, and the
 * plot component is registered by its Fields instead of as a panel.
 */
#include "story/StoryRegistry.h"

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "story/MissionEditPanel.h"
#include "story/MissionPanel.h"
#include "story/MissionPlotEdit.h"
#include "ui/PanelRegistry.h"

namespace game {

void StoryRegistry::Register() {
    PanelRegistry::RegisterPanel<MissionPanel>("MissionPanel");
    PanelRegistry::RegisterPanel<MissionEditPanel>("MissionEditPanel");
    engine::ComponentRegistry::RegisterFields<MissionPlotEdit>("MissionPlotEdit");
}

}  // namespace game

/*
 * Hands the stage DrizoRegistry::Register, to be run at its install step.
 */
#include "events/drizo/DrizoModule.h"

#include "events/drizo/DrizoRegistry.h"
#include "hud/EventStage.h"

namespace game {

void DrizoModule::Install(EventStage& stage) { stage.AtInstall(&DrizoRegistry::Register); }

}  // namespace game

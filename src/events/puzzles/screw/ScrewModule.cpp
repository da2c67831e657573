#include "events/puzzles/screw/ScrewModule.h"

#include "events/puzzles/screw/ScrewRows.h"
#include "hud/EventStage.h"

namespace game {

void ScrewModule::Install(EventStage& stage) { stage.AtInstall(&ScrewRows::Register); }

}  // namespace game

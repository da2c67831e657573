#include "events/puzzles/catchgoose/CatchGooseModule.h"

#include "events/puzzles/catchgoose/CatchGooseRows.h"
#include "hud/EventStage.h"

namespace game {

void CatchGooseModule::Install(EventStage& stage) { stage.AtInstall(&CatchGooseRows::Register); }

}  // namespace game

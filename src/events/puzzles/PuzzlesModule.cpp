/*
 * Hands the shared panels' registration to the stage as an install step.
 */
#include "events/puzzles/PuzzlesModule.h"

#include "events/puzzles/PuzzlesRegistry.h"
#include "hud/EventStage.h"

namespace game {

void PuzzlesModule::Install(EventStage& stage) { stage.AtInstall(&PuzzlesRegistry::Register); }

}  // namespace game

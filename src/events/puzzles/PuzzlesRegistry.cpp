#include "events/puzzles/PuzzlesRegistry.h"

#include "events/puzzles/common/PuzzleFinishPanel.h"
#include "events/puzzles/common/PuzzleLifePanel.h"
#include "events/puzzles/common/PuzzlePackPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

// Each puzzle registers its own panels and rows from its module (its Rows).
void PuzzlesRegistry::Register() {
    PanelRegistry::RegisterPanel<PuzzleLifePanel>("PuzzleLifePanel");
    PanelRegistry::RegisterPanel<PuzzleFinishPanel>("PuzzleFinishPanel");
    PanelRegistry::RegisterPanel<PuzzlePackPanel>("PuzzlePackPanel");
}

}  // namespace game

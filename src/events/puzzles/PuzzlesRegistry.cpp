#include "events/puzzles/PuzzlesRegistry.h"

#include "events/puzzles/common/PuzzleFinishPanel.h"
#include "events/puzzles/common/PuzzleLifePanel.h"
#include "events/puzzles/common/PuzzlePackPanel.h"
#include "events/puzzles/screw/ScrewMembers.h"
#include "events/puzzles/screw/ScrewNail.h"
#include "events/puzzles/screw/ScrewPanel.h"
#include "events/puzzles/screw/ScrewPiece.h"
#include "events/puzzles/triple/TripleChooseItem.h"
#include "events/puzzles/triple/TripleMapPanel.h"
#include "events/puzzles/triple/TripleMembers.h"
#include "events/puzzles/triple/TriplePanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void PuzzlesRegistry::Register() {
    PanelRegistry::RegisterPanel<PuzzleLifePanel>("PuzzleLifePanel");
    PanelRegistry::RegisterPanel<PuzzleFinishPanel>("PuzzleFinishPanel");
    PanelRegistry::RegisterPanel<PuzzlePackPanel>("PuzzlePackPanel");
    PanelRegistry::RegisterPanel<TriplePanel>("TriplePanel");
    PanelRegistry::RegisterPanel<TripleMapPanel>("TripleMapPanel");
    PanelRegistry::RegisterComponent<TripleChooseItem>("TripleChooseItem");
    TripleMembers::Register();
    PanelRegistry::RegisterPanel<ScrewPanel>("ScrewPanel");
    PanelRegistry::RegisterComponent<ScrewPiece>("ScrewPiece");
    PanelRegistry::RegisterComponent<ScrewNail>("ScrewNail");
    ScrewMembers::Register();
}

}  // namespace game

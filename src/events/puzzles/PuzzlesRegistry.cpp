#include "events/puzzles/PuzzlesRegistry.h"

#include "events/puzzles/catchgoose/CatchGooseChooseItem.h"
#include "events/puzzles/catchgoose/CatchGooseRows.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "events/puzzles/catchgoose/CatchGoosePickPanel.h"
#include "events/puzzles/catchgoose/CatchGooseProp.h"
#include "events/puzzles/catchgoose/CatchGooseStartPanel.h"
#include "events/puzzles/common/PuzzleFinishPanel.h"
#include "events/puzzles/common/PuzzleLifePanel.h"
#include "events/puzzles/common/PuzzlePackPanel.h"
#include "events/puzzles/screw/ScrewRows.h"
#include "events/puzzles/screw/ScrewNail.h"
#include "events/puzzles/screw/ScrewPanel.h"
#include "events/puzzles/screw/ScrewPiece.h"
#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/DifferentPanel.h"
#include "events/puzzles/spot/SpotRows.h"
#include "events/puzzles/triple/TripleChooseItem.h"
#include "events/puzzles/triple/TripleMapPanel.h"
#include "events/puzzles/triple/TripleRows.h"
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
    TripleRows::Register();
    PanelRegistry::RegisterPanel<ScrewPanel>("ScrewPanel");
    PanelRegistry::RegisterComponent<ScrewPiece>("ScrewPiece");
    PanelRegistry::RegisterComponent<ScrewNail>("ScrewNail");
    ScrewRows::Register();
    PanelRegistry::RegisterPanel<CatchGoosePanel>("CatchGoosePanel");
    PanelRegistry::RegisterPanel<CatchGooseStartPanel>("CatchGooseStartPanel");
    PanelRegistry::RegisterPanel<CatchGoosePickPanel>("CatchGoosePickPanel");
    PanelRegistry::RegisterComponent<CatchGooseChooseItem>("CatchGooseChooseItem");
    PanelRegistry::RegisterComponent<CatchGooseProp>("CatchGooseProp");
    CatchGooseRows::Register();
    PanelRegistry::RegisterPanel<DifferentPanel>("DifferentPanel");
    PanelRegistry::RegisterPanel<DifferentMapPanel>("DifferentMapPanel");
    SpotRows::Register();
}

}  // namespace game

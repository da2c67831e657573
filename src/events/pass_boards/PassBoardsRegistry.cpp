#include "events/pass_boards/PassBoardsRegistry.h"

#include "board/RunnerBoards.h"
#include "engine/Node.h"
#include "events/pass_boards/cake/CakePanel.h"
#include "events/common/PassTaskCards.h"
#include "events/pass_boards/cards/PassCards.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/dinosaur/DinosaurPanel.h"
#include "events/pass_boards/dinosaur/DinosaurVortexPanel.h"
#include "events/pass_boards/farm/FarmEndPanel.h"
#include "events/pass_boards/farm/FarmPanel.h"
#include "events/pass_boards/fishing/FishingBoxPanel.h"
#include "events/pass_boards/fishing/FishingCompletePanel.h"
#include "events/pass_boards/fishing/FishingHelpPanel.h"
#include "events/pass_boards/fishing/FishingListPanel.h"
#include "events/pass_boards/fishing/FishingMovePanel.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_boards/jigsaw/JigsawPanel.h"
#include "events/pass_boards/maze/MazePanel.h"
#include "events/pass_boards/treasuremap/TreasuremapPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

template <class P>
P* Showing(const char* name) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    auto* panel = mgr ? dynamic_cast<P*>(mgr->GetPanel(name)) : nullptr;
    return panel && panel->node()->activeInHierarchy() ? panel : nullptr;
}

template <class P>
RunnerBoard RunnerBoardOf(const char* name) {
    return {name, [name] { return Showing<P>(name) != nullptr; },
            [name](int cell, float& x, float& y) {
                const P* panel = Showing<P>(name);
                if (!panel || !panel->PieceParent || !panel->Board().Grid().InsideCell(cell)) return false;
                const engine::Vec3 p = panel->PieceParent->TransformPoint(panel->Board().IndexChangePosition(cell));
                x = p.x;
                y = p.y;
                return true;
            },
            [name] {
                const P* panel = Showing<P>(name);
                return panel ? panel->Board().Describe() : std::string("no merge board is showing\n");
            }};
}

}  // namespace

void PassBoardsRegistry::Register() {
    PanelRegistry::RegisterPanel<CakePanel>("CakePanel");
    PanelRegistry::RegisterComponent<PassPiece>("CakePiece");
    RunnerBoards::Add(RunnerBoardOf<CakePanel>("CakePanel"));
    PanelRegistry::RegisterPanel<JigsawPanel>("JigsawPanel");
    PanelRegistry::RegisterComponent<PassPiece>("JigsawPiece");
    RunnerBoards::Add(RunnerBoardOf<JigsawPanel>("JigsawPanel"));
    PanelRegistry::RegisterPanel<MazePanel>("MazePanel");
    PanelRegistry::RegisterComponent<PassPiece>("MazePiece");
    RunnerBoards::Add(RunnerBoardOf<MazePanel>("MazePanel"));
    PanelRegistry::RegisterPanel<FarmPanel>("FarmPanel");
    PanelRegistry::RegisterPanel<FarmEndPanel>("FarmEndPanel");
    PanelRegistry::RegisterComponent<PassPiece>("FarmPiece");
    RunnerBoards::Add(RunnerBoardOf<FarmPanel>("FarmPanel"));
    PanelRegistry::RegisterPanel<DinosaurPanel>("DinosaurPanel");
    PanelRegistry::RegisterPanel<DinosaurVortexPanel>("DinosaurVortexPanel");
    PanelRegistry::RegisterComponent<PassPiece>("DinosaurPiece");
    RunnerBoards::Add(RunnerBoardOf<DinosaurPanel>("DinosaurPanel"));
    PanelRegistry::RegisterPanel<FishingPanel>("FishingPanel");
    PanelRegistry::RegisterComponent<PassPiece>("FishingPiece");
    RunnerBoards::Add(RunnerBoardOf<FishingPanel>("FishingPanel"));
    PanelRegistry::RegisterPanel<FishingMovePanel>(FishingMovePanel::kName);
    PanelRegistry::RegisterPanel<FishingCompletePanel>(FishingCompletePanel::kName);
    PanelRegistry::RegisterPanel<FishingBoxPanel>(FishingBoxPanel::kName);
    PanelRegistry::RegisterPanel<FishingListPanel>(FishingListPanel::kName);
    PanelRegistry::RegisterPanel<FishingHelpPanel>(FishingHelpPanel::kName);
    PanelRegistry::RegisterPanel<TreasuremapPanel>("TreasuremapPanel");
    PanelRegistry::RegisterComponent<PassPiece>("TreasurePiece");
    RunnerBoards::Add(RunnerBoardOf<TreasuremapPanel>("TreasuremapPanel"));
    // Every card is the one card class; its node's name picks its row.
    for (const PassCardRow& row : PassCards::Rows()) PanelRegistry::RegisterComponent<PassTaskItem>(row.name);
    PanelRegistry::RegisterComponent<PassTaskCards>("PassTaskCards");
}

}  // namespace game

/*
 * Registers the dig-down board's panel and piece classes and offers the board to the runner
 * through callbacks. Each callback finds the panel afresh through Showing, so no pointer to a
 * closed panel is kept.
 */
#include "events/archaeology/ArchaeologyRegistry.h"

#include "board/RunnerBoards.h"
#include "engine/Node.h"
#include "events/archaeology/ArchaeologyPanel.h"
#include "events/common/TreasureHammera.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

const ArchaeologyPanel* Showing() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    // The cast also rejects a panel of another class under this name, and the next line rejects
    // one that exists but is hidden, so callers need to test only for null.
    auto* panel = mgr ? dynamic_cast<ArchaeologyPanel*>(mgr->GetPanel(ArchaeologyPanel::kPanel)) : nullptr;
    return panel && panel->node()->activeInHierarchy() ? panel : nullptr;
}

bool CellPoint(int cell, float& x, float& y) {
    const ArchaeologyPanel* panel = Showing();
    // On failure x and y stay untouched, so the caller must look at the result before using them.
    if (!panel || !panel->PieceParent || !panel->Board().Grid().InsideCell(cell)) return false;
    const engine::Vec3 p = panel->PieceParent->TransformPoint(panel->Board().IndexChangePosition(cell));
    x = p.x;
    y = p.y;
    return true;
}

}  // namespace

void ArchaeologyRegistry::Register() {
    PanelRegistry::RegisterPanel<ArchaeologyPanel>(ArchaeologyPanel::kPanel);
    PanelRegistry::RegisterComponent<PassPiece>("ArchaeologyPiece");
    PanelRegistry::RegisterComponent<TreasureHammera>(TreasureHammera::kPool);
    RunnerBoards::Add({ArchaeologyPanel::kPanel, [] { return Showing() != nullptr; }, &CellPoint, [] {
                           const ArchaeologyPanel* panel = Showing();
                           return panel ? panel->Board().Describe() : std::string("no merge board is showing\n");
                       }});
}

}  // namespace game

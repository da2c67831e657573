#pragma once

#include <string>

#include "board/RunnerBoards.h"
#include "engine/Node.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {

// A pass board of panel class P in the headless runner: shown, a cell's screen point, the board
// as text.
template <class P>
RunnerBoard PassRunnerBoard(const char* name) {
    const auto showing = [name]() -> const P* {
        const CanvasMgr* mgr = CanvasMgr::getInstance();
        const auto* panel = mgr ? dynamic_cast<const P*>(mgr->GetPanel(name)) : nullptr;
        return panel && panel->node()->activeInHierarchy() ? panel : nullptr;
    };
    return {name, [showing] { return showing() != nullptr; },
            [showing](int cell, float& x, float& y) {
                const P* panel = showing();
                if (!panel || !panel->PieceParent || !panel->Board().Grid().InsideCell(cell)) return false;
                const engine::Vec3 p = panel->PieceParent->TransformPoint(panel->Board().IndexChangePosition(cell));
                x = p.x;
                y = p.y;
                return true;
            },
            [showing] {
                const P* panel = showing();
                return panel ? panel->Board().Describe() : std::string("no merge board is showing\n");
            }};
}

// Board panel P under `panel`, its pieces under `piece`, and the board in the runner.
template <class P>
void RegisterPassBoard(const char* panel, const char* piece) {
    PanelRegistry::RegisterPanel<P>(panel);
    PanelRegistry::RegisterComponent<PassPiece>(piece);
    RunnerBoards::Add(PassRunnerBoard<P>(panel));
}

}  // namespace game

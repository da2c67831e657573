#include "events/loong/panels/LoongPanelsRegistry.h"

#include "core/ConfigMgr.h"
#include "core/data/LoongData.h"
#include "engine/Node.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/battle/LoongBattle.h"
#include "events/loong/panels/LoongPickPanel.h"
#include "events/loong/panels/LoongStartPanel.h"
#include "events/common/PuzzleRows.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

LoongBattle* Battle(CanvasMgr& mgr) {
    LoongPanel* board = LoongEvent::Board(mgr);
    return board ? &LoongBattle::Of(*board) : nullptr;
}

// Leaving the level closes the board and opens the start panel; never the start panel over an
// open board, whose pieces and dragon would stay behind into the next level.
void Finish(CanvasMgr& mgr) {
    LoongPanel* board = LoongEvent::Board(mgr);
    if (board && board->node()->activeInHierarchy()) LoongBattle::Of(*board).GameFinish();
    else mgr.ShowLoongStartPanel();
}

void Revive(CanvasMgr& mgr) {
    if (LoongBattle* battle = Battle(mgr)) battle->GameRevive();
}

// The give-up form's "continue" lets the paused board play on; the buy form has no board under it.
void Resume(CanvasMgr& mgr) {
    LoongPanel* board = LoongEvent::Board(mgr);
    if (board && board->node()->activeInHierarchy() && board->IsPause) board->GameResume();
}

// A bought life lands on the start panel's lives, which is open under the buy form.
void GiveLife(CanvasMgr& mgr, engine::Vec3 from) {
    auto* start = dynamic_cast<LoongStartPanel*>(mgr.GetPanel(LoongStartPanel::kName));
    if (start && start->node()->activeInHierarchy()) return start->LifeAnimation(from, 1);
    LoongEvent::Data().Life += 1;
}

}  // namespace

void LoongPanelsRegistry::Register() {
    PanelRegistry::RegisterPanel<LoongStartPanel>(LoongStartPanel::kName);
    PanelRegistry::RegisterPanel<LoongPickPanel>(LoongPickPanel::kName);
    PuzzleRows::Add(PuzzleLifeRow{
        .panel = kLifePanel,
        .rule = LivesRule{ConfigMgr::TripleMaxLife, ConfigMgr::TripleRestoreTime},
        .price = 20,
        .lives = []() -> int& { return LoongEvent::Data().Life; },
        .recovery = []() -> int& { return LoongEvent::Data().LifeRecoveryTime; },
        .iconPath = {},
        .give = GiveLife,
        .giveUp = Finish,
    });
    PuzzleRows::Add(PuzzleLifeExit{.panel = kLifePanel, .resume = Resume});
    PuzzleRows::Add(PuzzleFinishRow{
        .panel = kFinishPanel,
        .videoSprite = false,
        .videoFinal = true,
        .videoCode = kReviveVideoCode,
        .diamondCode = kReviveDiamondCode,
        .revive = Revive,
        .finalAction = Finish,
        .giveUp = Finish,
        .finalButtonRow = 31007,
        .continueDescRow = 31019,
    });
}

}  // namespace game

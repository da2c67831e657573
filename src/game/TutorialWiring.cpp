/*
 * Fills the tutorial's guide hooks with lambdas that find the HUD or the board at each call. When
 * the owner is absent, a hook that sets something does nothing and a hook that asks for a node
 * gets null.
 */
#include "game/TutorialWiring.h"

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kSecondMission = 6002;

}  // namespace

void TutorialWiring::Connect(CanvasMgr& mgr) {
    GuideHooks& hooks = mgr.guideHooks();
    hooks.arrowStatus = [](bool status) {
        if (Interface* hud = Interface::getInstance()) hud->ArrowStatus(status);
    };
    hooks.playButton = []() -> engine::Node* {
        const Interface* hud = Interface::getInstance();
        return hud ? hud->PlayBtn : nullptr;
    };
    hooks.boardPiece = [](int cell) -> engine::Node* {
        const CheckerboardPanel* board = CheckerboardPanel::Find();
        Piece* piece = board ? board->Pieces.Find(cell) : nullptr;
        return piece ? piece->node() : nullptr;
    };
    hooks.boardFingerStatus = [](bool status) {
        if (CheckerboardPanel* board = CheckerboardPanel::Find()) board->SetFingerStatus(status);
    };
    // The hook holds a handle instead of the reference, so it can test whether the manager still
    // exists before it touches the button.
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    hooks.setLoginBtnStatus = [held] {
        const CanvasMgr* m = held.get();
        if (!m || !m->LoginBtn) return;
        // The button shows up to mission 6001 and is hidden from 6002 on.
        m->LoginBtn->SetActive(RecordOf(Player().MissionData).MissionId < kSecondMission);
    };
}

}  // namespace game

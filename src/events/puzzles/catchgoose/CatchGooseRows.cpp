/*
 * Connects the event's panels, components and life and finish dialogs to the shared registries.
 * Register fills the tables, and the callbacks look up the round or start panel when they run, so
 * a panel that is not there is passed over. Those callbacks are what restart the clock, give a
 * life or end the round.
 */
#include "events/puzzles/catchgoose/CatchGooseRows.h"

#include "core/Activity.h"
#include "core/data/CatchGooseData.h"
#include "events/common/PuzzleRows.h"
#include "events/puzzles/catchgoose/CatchGooseChooseItem.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "events/puzzles/catchgoose/CatchGoosePickPanel.h"
#include "events/puzzles/catchgoose/CatchGooseProp.h"
#include "events/puzzles/catchgoose/CatchGooseStartPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

constexpr const char* kVideoCode = kActivityCode<Activity::CatchGoose, 4, 2>;

void CloseRound(CanvasMgr& mgr) {
    if (CatchGoosePanel* round = CatchGooseEvent::ShowingRound(mgr)) round->OnClickedCloseBtn();
}

void Resume(CanvasMgr& mgr) {
    if (CatchGoosePanel* round = CatchGooseEvent::ShowingRound(mgr)) round->SetIsUpdate();
}

// A bought life lands on the round when it shows, else on the start panel.
void GiveLife(CanvasMgr& mgr, engine::Vec3 from) {
    if (CatchGoosePanel* round = CatchGooseEvent::ShowingRound(mgr)) {
        // Type 4 is a life. ItemAnimation adds it to the record and flies the icon, so the count
        // is not raised here as well.
        round->ItemAnimation(from, 1, 4);
        round->SetIsUpdate();
        return;
    }
    if (CatchGooseStartPanel* start = CatchGooseEvent::Start(mgr)) return start->LifeAnimation(from, 1);
    // With neither panel present there is nothing to animate, and the life goes straight into the
    // record.
    CatchGooseEvent::Data().Life += 1;
}

}  // namespace

void CatchGooseRows::Register() {
    // The names are the keys the classes are registered under, so a renamed class needs its string
    // looked at too.
    PanelRegistry::RegisterPanel<CatchGoosePanel>("CatchGoosePanel");
    PanelRegistry::RegisterPanel<CatchGooseStartPanel>("CatchGooseStartPanel");
    PanelRegistry::RegisterPanel<CatchGoosePickPanel>("CatchGoosePickPanel");
    PanelRegistry::RegisterComponent<CatchGooseChooseItem>("CatchGooseChooseItem");
    PanelRegistry::RegisterComponent<CatchGooseProp>("CatchGooseProp");
    PuzzleRows::Add(PuzzleLifeRow{
        .panel = CatchGooseEvent::kLifePanel,
        .rule = CatchGooseEvent::Lives(),
        .price = CatchGooseEvent::kLifePrice,
        .lives = [] () -> int& { return CatchGooseEvent::Data().Life; },
        .recovery = [] () -> int& { return CatchGooseEvent::Data().LifeRecoveryTime; },
        .iconPath = "",
        .give = GiveLife,
        .giveUp = CloseRound,
        .recoveryRow = 31003,
    });
    // Leaving the life panel sets the round's clock going again, whereas the row's giveUp closes
    // the round.
    PuzzleRows::Add(PuzzleLifeExit{.panel = CatchGooseEvent::kLifePanel, .resume = Resume});
    PuzzleRows::Add(PuzzleFinishRow{
        .panel = CatchGooseEvent::kFinishPanel,
        .videoSprite = true,
        .videoCode = kVideoCode,
        .diamondCode = "",
        .revive = [](CanvasMgr& mgr) {
            if (CatchGoosePanel* round = CatchGooseEvent::Round(mgr)) round->Revive();
        },
        .finalAction = [](CanvasMgr& mgr) {
            // The start panel is requested before the round is closed, while giveUp closes the
            // round alone.
            mgr.ShowCatchGooseStartPanel();
            CloseRound(mgr);
        },
        .giveUp = CloseRound,
        .continueDescRow = 31005,
    });
}

}  // namespace game

/*
 * Connects the Treasuremap event to the game in two stages. Install queues the table rows, the
 * record's initialisation and the first board for the install stage, and Connect for the scene
 * stage, where a panel manager exists. From then on a tool tap can drop a map item into the chest,
 * and the manager's pending check can start the event. The scene callbacks hold the manager by
 * handle, so they do nothing after it is gone.
 */
#include "events/pass_boards/treasuremap/TreasuremapModule.h"

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/PieceTapAction.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Random.h"
#include "events/common/EventRunning.h"
#include "events/pass_boards/cards/PassChestFeed.h"
#include "events/pass_boards/treasuremap/TreasuremapPanel.h"
#include "events/pass_boards/treasuremap/TreasuremapRows.h"
#include "events/pass_boards/treasuremap/TreasuremapRules.h"
#include "game/GameMgr.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

constexpr int kActivity = Id(Activity::Treasuremap);

void ProducerOutput(const CanvasMgr* mgr, engine::Vec3 position) {
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    // Without a manager there are no item tables to draw from, and outside the event's run nothing
    // may enter the chest.
    if (!tables || !EventRunning(kActivity)) return;
    // Drawn in [0, 1): a draw of exactly 1 is drawn again.
    float r = engine::Random::Value();
    while (r >= 1) r = engine::Random::Value();
    // An item id of 0 means the draw gave nothing; then PassChestFed is not called and nothing is
    // shown at the tap's position.
    if (const int item = TreasuremapRules::UpdateTreasuremapData(RecordOf(Player().TreasuremapData), *tables, true,
                                                                 Player().IsOutputLevelIncreased, r))
        PassChestFed(kActivity, item, position, *tables);
}

// Its rows in the shared tables: the top bar's, its button's, its panels' fixed flags and code
// jump, the board's ticking widgets'.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; the panel manager's check starts
    // it, and its countdown shows only with its button.
    EventRules::Add({.activity = kActivity, .name = "Treasuremap", .setUp = 220,
                     .schedule = WindowOf<&EventSchedules::TreasuremapData>, .record = FlagsOf<&PlayerData::TreasuremapData>,
                     .start = StartKind::Elsewhere, .code = false, .end = EndKind::Payout,
                     .endPopUp = {"TreasuremapRewardPanel", "TreasuremapRewardPanel"},
                     .whileShown = [](PlayerData& p, int start, int time) {
                         // StartPeriodOnce takes the time before the start, while this callback
                         // receives the start first; keep the swap.
                         TreasuremapRules::StartPeriodOnce(RecordOf(p.TreasuremapData), time, start);
                     },
                     .textWhileShown = true});
    EventButtonHandlers::Add({.handler = "OnClickedTreasuremapBtn", .activity = kActivity, .guideFirst = true,
                              .open = OpenPanel<&CanvasMgr::ShowTreasuremapPanel>});
    EventOpeners::Add({.panel = "TreasuremapPanel", .layer = EventOpeners::Layer::Bottom, .fixed = false});
    EventOpeners::Add({.panel = "TreasuremapRewardPanel", .fixed = false});
    EventOpeners::AddJump(kActivity, [](CanvasMgr& m) { m.ShowTreasuremapPanel(); });
    BoardEventHooks::AddUpdater(kActivity);
}

}  // namespace

void TreasuremapModule::Install(EventStage& stage) {
    stage.AtInstall(&TreasuremapRows::Register);
    stage.AtInstall(&AddRows);
    stage.AtInstall([] {
        // The renewal and the first board below lay the map with the same function, so a renewed
        // event and a new player begin from the same board.
        InitialiserRows::Add(Id(Activity::Treasuremap), InitialiserRowOf(&EventSchedules::TreasuremapData, &PlayerData::TreasuremapData)
            .Kept().Prices(2, {2, 3})
            .Renew([](TreasuremapData& f, const TripleInfo&, const EntryRead&) {
                TreasuremapRules::InitTreasureCheckboardData(f);
            }));
        // The record is looked up inside the callback, when the first board is made, and not at
        // install time.
        GameMgr::AddFirstBoard(kActivity, [](const EventServices&) {
            TreasuremapRules::InitTreasureCheckboardData(RecordOf(Player().TreasuremapData));
        });
    });
    stage.AtScene(&Connect);
}


void TreasuremapModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    // The hook is assigned, not added, so connecting a new scene replaces the callback that held
    // the previous manager.
    PieceTapAction::InstalledHooks().For(kActivity).toolTap = [held](int, engine::Vec3 position) {
        ProducerOutput(held.get(), position);
    };
    // Kept under a name, so the manager can run the check when it gets to it; the panel class then
    // decides whether anything opens.
    canvas.SetPendingCheck("CheckTreasuremap", [held] {
        if (CanvasMgr* mgr = held.get()) TreasuremapPanel::CheckTreasuremap(*mgr);
    });
}

}  // namespace game

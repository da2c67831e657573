#include "events/pass_boards/treasuremap/TreasuremapModule.h"

#include "core/Activity.h"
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
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

void ProducerOutput(const CanvasMgr* mgr, engine::Vec3 position) {
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    if (!tables || !EventRunning(Id(Activity::Treasuremap))) return;
    // Drawn in [0, 1): a draw of exactly 1 is drawn again.
    float r = engine::Random::Value();
    while (r >= 1) r = engine::Random::Value();
    if (const int item = TreasuremapRules::UpdateTreasuremapData(RecordOf(Player().TreasuremapData), *tables, true,
                                                                 Player().IsOutputLevelIncreased, r))
        PassChestFed(Id(Activity::Treasuremap), item, position, *tables);
}

}  // namespace

void TreasuremapModule::Install(EventStage& stage) {
    stage.AtInstall(&TreasuremapRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Treasuremap), InitialiserRowOf(&EventSchedules::TreasuremapData, &PlayerData::TreasuremapData)
            .Kept().Prices(2, {2, 3})
            .Renew([](TreasuremapData& f, const TripleInfo&, const EntryRead&) {
                EventHelpers::InitTreasureCheckboardData(f);
            }));
    });
    stage.AtScene(&Connect);
}

void TreasuremapModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    PieceTapAction::InstalledHooks().For(Id(Activity::Treasuremap)).toolTap = [held](int, engine::Vec3 position) {
        ProducerOutput(held.get(), position);
    };
    canvas.SetPendingCheck("CheckTreasuremap", [held] {
        if (CanvasMgr* mgr = held.get()) TreasuremapPanel::CheckTreasuremap(*mgr);
    });
}

}  // namespace game

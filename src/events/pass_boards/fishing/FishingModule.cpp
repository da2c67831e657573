#include "events/pass_boards/fishing/FishingModule.h"

#include "core/Activity.h"
#include "board/PieceTapAction.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Random.h"
#include "events/common/EventRunning.h"
#include "events/pass_boards/cards/PassChestFeed.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_boards/fishing/FishingRows.h"
#include "events/pass_boards/fishing/FishingRules.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

void ProducerOutput(const CanvasMgr* mgr, engine::Vec3 position) {
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    if (!tables || !EventRunning(Id(Activity::Fishing))) return;
    const auto pick = [] { return UtilTools::WeightCalculation(std::span<const int>(FishingRules::kDropWeights)); };
    if (const int item = FishingRules::UpdateFishingData(RecordOf(Player().FishingData), *tables, true,
                                                         Player().IsOutputLevelIncreased, engine::Random::Value(), pick))
        PassChestFed(Id(Activity::Fishing), item, position, *tables);
}

}  // namespace

void FishingModule::Install(EventStage& stage) {
    stage.AtInstall(&FishingRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Fishing), InitialiserRowOf(&EventSchedules::FishingData, &PlayerData::FishingData)
            .Prices(2, {3, 2, 9, 9, 3, 2})
            .Renew([](FishingData& f, const FishingInfo&, const EntryRead& e) {
                if (e.services.fishing)
                FishingRules::InitFishingCheckboardData(f, *e.services.fishing, e.services.mergeInfo);
            }));
    });
    stage.AtScene(&Connect);
}

void FishingModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    PieceTapAction::InstalledHooks().For(Id(Activity::Fishing)).toolTap = [held](int, engine::Vec3 position) {
        ProducerOutput(held.get(), position);
    };
    canvas.guideHooks().SetPanelOperation("FishingPanel", "FourGuideInit", [](BasePanel& panel) {
        if (auto* board = dynamic_cast<FishingPanel*>(&panel)) board->FourGuideInit();
    });
}

}  // namespace game

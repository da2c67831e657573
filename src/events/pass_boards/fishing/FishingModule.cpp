/*
 * Connects the Fishing event to the game's shared tables and hooks. Install queues the record
 * rows, the event's table rows and its first-board setup for install time, and Connect for scene
 * time. Connect then routes tool taps on the board to ProducerOutput, which updates the event
 * record and feeds the pass chest when an item comes out. The first board is laid by one function,
 * LayFirstBoard, both on renewal and through the first-board hook.
 */
#include "events/pass_boards/fishing/FishingModule.h"

#include <any>

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/PieceTapAction.h"
#include "core/EventServices.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Random.h"
#include "events/common/EventRunning.h"
#include "events/common/GuideSteps.h"
#include "events/pass_boards/cards/PassChestFeed.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_boards/fishing/FishingRows.h"
#include "events/pass_boards/fishing/FishingRules.h"
#include "game/GameMgr.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

void ProducerOutput(const CanvasMgr* mgr, engine::Vec3 position) {
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    // Taps leave the record untouched when there is no canvas, no tables or the event is not
    // running.
    if (!tables || !EventRunning(Id(Activity::Fishing))) return;
    // The weighted draw is passed as a callable, so it is made only if the rules ask for it.
    const auto pick = [] { return UtilTools::WeightCalculation(std::span<const int>(FishingRules::kDropWeights)); };
    // A result of 0 means nothing dropped, and the chest is not fed.
    if (const int item = FishingRules::UpdateFishingData(RecordOf(Player().FishingData), *tables, true,
                                                         Player().IsOutputLevelIncreased, engine::Random::Value(), pick))
        PassChestFed(Id(Activity::Fishing), item, position, *tables);
}

constexpr const char* kPanel = "FishingPanel";

// AddRows and Connect both read this array, so a step added here reaches the shared table and the
// canvas alike.
const GuideStep<FishingPanel> kGuideSteps[] = {{134, "FourGuideInit", &FishingPanel::FourGuideInit}};

// Its rows in the shared tables: the top bar's, its button's, its board's layer and code jump,
// the tutorial's, the board's ticking widgets'.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; the start waits while its board shows.
    EventRules::Add({.activity = Id(Activity::Fishing), .name = "Fishing", .setUp = 320,
                     .schedule = WindowOf<&EventSchedules::FishingData>, .record = FlagsOf<&PlayerData::FishingData>,
                     .startPopUp = {"FishingStartPanel", "FishingStartPanel", PanelArg::None, nullptr, kPanel},
                     .end = EndKind::Payout, .endPopUp = {"FishingRewardPanel", "FishingRewardPanel"}});
    EventButtonHandlers::Add(
        {.handler = "OnClickedFishingBtn", .activity = Id(Activity::Fishing), .open = OpenPanel<&CanvasMgr::ShowFishingPanel>});
    EventOpeners::Add({.panel = kPanel, .layer = EventOpeners::Layer::Bottom});
    EventOpeners::AddJump(Id(Activity::Fishing), [](CanvasMgr& m) { m.ShowFishingPanel(); });
    AddGuideSteps<FishingPanel>(kPanel, kGuideSteps);
    BoardEventHooks::AddUpdater(Id(Activity::Fishing));
}

// Without the configuration (a test's services that lend none) the board stays empty.
void LayFirstBoard(FishingData& record, const EventServices& services) {
    // The part is requested as const FishingConfigs*, the exact pointer type that Install stores
    // in its std::any. Both must change together, because std::any matches types exactly.
    if (const FishingConfigs* const* configs = services.Part<const FishingConfigs*>(Id(Activity::Fishing)))
        FishingRules::InitFishingCheckboardData(record, **configs, services.mergeInfo);
}

}  // namespace

void FishingModule::Install(EventStage& stage) {
    stage.AtInstall(&FishingRows::Register);
    stage.AtInstall(&AddRows);
    stage.AtInstall([] {
        // Renewal lays the board from the services carried by the entry being read, while the
        // first-board hook below uses the services it is handed and the current player's record.
        InitialiserRows::Add(Id(Activity::Fishing), InitialiserRowOf(&EventSchedules::FishingData, &PlayerData::FishingData)
            .Prices(2, {3, 2, 9, 9, 3, 2})
            .Renew([](FishingData& f, const FishingInfo&, const EntryRead& e) { LayFirstBoard(f, e.services); }));
        // A new edition's first board is laid from the shipped configuration.
        EventServices::AddGamePart(Id(Activity::Fishing), [] { return std::any(&FishingConfigs::Shipped()); });
        GameMgr::AddFirstBoard(Id(Activity::Fishing), [](const EventServices& s) { LayFirstBoard(RecordOf(Player().FishingData), s); });
    });
    // Connect needs a live canvas, so it waits for the scene instead of running with the install
    // steps.
    stage.AtScene(&Connect);
}

void FishingModule::Connect(CanvasMgr& canvas) {
    // The hook is stored outside the canvas and may outlive it. A handle then resolves to null,
    // which ProducerOutput accepts.
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    PieceTapAction::InstalledHooks().For(Id(Activity::Fishing)).toolTap = [held](int, engine::Vec3 position) {
        ProducerOutput(held.get(), position);
    };
    ConnectGuideSteps<FishingPanel>(canvas, kPanel, kGuideSteps);
}

}  // namespace game

/*
 * Hooks the dig-down event into the game's shared registries and hands the stage its callbacks.
 * Install queues the registrations, then ConnectInterface for the HUD step and Connect for the
 * scene step. The hooks set here pass the player's record to ArchaeologyRules, which lays out the
 * first board and advances the offer on each tick.
 */
#include "events/archaeology/ArchaeologyModule.h"

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/TaskItemMgr.h"
#include "core/EventFeeds.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/TaskItemInfoExcelItem.h"
#include "engine/Log.h"
#include "events/archaeology/ArchaeologyConfigs.h"
#include "events/archaeology/ArchaeologyPanel.h"
#include "events/archaeology/ArchaeologyPanels.h"
#include "events/archaeology/ArchaeologyRegistry.h"
#include "events/archaeology/ArchaeologyRules.h"
#include "events/common/DigOrders.h"
#include "events/common/EventRunning.h"
#include "events/common/GuideSteps.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

// The button of the board's opening guide points at the first brick.
const GuideStep<ArchaeologyPanel> kGuideSteps[] = {{192, "TwoGuideInit", &ArchaeologyPanel::TwoGuideInit}};

// Its rows in the shared tables: the top bar's, its button's, its board's layer and code jump,
// the tutorial's, the board's ticking widgets'.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order.
    EventRules::Add({.activity = Id(Activity::Archaeology), .name = "Archaeology", .setUp = 430,
                     .schedule = WindowOf<&EventSchedules::ArchaeologyData>, .record = FlagsOf<&PlayerData::ArchaeologyData>,
                     .startPopUp = {"ArchaeologyStartPanel", "ArchaeologyStartPanel", PanelArg::None, nullptr, "ArchaeologyPanel"},
                     .end = EndKind::Payout, .endPopUp = {"ArchaeologyRewardPanel", "ArchaeologyRewardPanel"},
                     .refresh = Refresh::Both});
    EventButtonHandlers::Add({.handler = "OnClickedArchaeologyBtn", .activity = Id(Activity::Archaeology),
                              .open = OpenPanel<&CanvasMgr::ShowArchaeologyPanel>});
    // The layer, the code jump and the guide steps are keyed by the panel name or the activity id,
    // so these must match the values used in the other registrations.
    EventOpeners::Add({.panel = ArchaeologyPanel::kPanel, .layer = EventOpeners::Layer::Bottom});
    EventOpeners::AddJump(Id(Activity::Archaeology), [](CanvasMgr& m) { m.ShowArchaeologyPanel(); });
    // Connect passes this same array to ConnectGuideSteps. It has static storage, so it outlives
    // both calls, and a step added to it reaches both places.
    AddGuideSteps<ArchaeologyPanel>(ArchaeologyPanel::kPanel, kGuideSteps);
    BoardEventHooks::AddUpdater(Id(Activity::Archaeology));
    TaskItemMgr::AddBadge({.node = "Hammer", .place = 120, .text = TaskItemMgr::Reads("x", &TaskItemInfoExcelItem::Pickaxe)});
}

}  // namespace

void ArchaeologyModule::Install(EventStage& stage) {
    // The steps are handed over as plain functions or lambdas without captures, so the stage can
    // run them after Install has returned without any dangling reference.
    stage.AtInstall(&ArchaeologyRegistry::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Archaeology), InitialiserRowOf(&EventSchedules::ArchaeologyData, &PlayerData::ArchaeologyData)
            .Prices(2, {1, 13, 9, 3, 3}));
    });
    stage.AtInstall(&AddRows);
    stage.AtInstall([] {
        EventFeeds::Add({.activity = Id(Activity::Archaeology), .place = 110,
                         .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.pickaxe; }, .stripOnly = true});
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    ArchaeologyPanels::Install(stage);
}

void ArchaeologyModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& hooks = hud.seams().events.For(ArchaeologyRules::kActivity);
    // The tables and the record are fetched when the hook fires, not when it is connected, so
    // connecting needs neither of them to exist yet.
    hooks.firstData = [] {
        const GameDataMgr* tables = EventTables();
        // Without tables the error is logged and the record stays untouched by this hook.
        if (!tables) return engine::Log::Error("ArchaeologyModule: no tables; the dig board is not laid out");
        ArchaeologyRules::UpdateArchaeologyData(RecordOf(Player().ArchaeologyData), ArchaeologyConfigs::Shipped(),
                                                *tables);
    };
    hooks.tick = [](int time) { ArchaeologyRules::UpdateArchaeologyPick(RecordOf(Player().ArchaeologyData), time); };
}

void ArchaeologyModule::Connect(CanvasMgr& canvas) {
    DigOrders::Install();
    ConnectGuideSteps<ArchaeologyPanel>(canvas, ArchaeologyPanel::kPanel, kGuideSteps);
}

}  // namespace game

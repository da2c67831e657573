/*
 * Ties the Farm event into the shared tables and callbacks of the game. Install hands its steps to
 * the stage: the table rows and the orders' feed at install, and the parts that need the Interface
 * at the HUD step. After that the callbacks do the work, each fetching the farm record anew
 * through Player, so no reference to it is held between calls. Two forms of UpdateFarmData are
 * used: one adds an order's amount, the other lays out the first board.
 */
#include "events/pass_boards/farm/FarmModule.h"

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/TaskItemMgr.h"
#include "core/EventFeeds.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/RewardDispatcher.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "events/common/EventRunning.h"
#include "events/common/GuideSteps.h"
#include "events/pass_boards/cards/PassChestFeed.h"
#include "events/pass_boards/farm/FarmPanel.h"
#include "events/pass_boards/farm/FarmRows.h"
#include "events/pass_boards/farm/FarmRules.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

// AddRows and ConnectInterface both read this table, so a step added here reaches the registration
// and the connection together.
const GuideStep<FarmPanel> kGuideSteps[] = {
    {227, "GuideThreeInit", &FarmPanel::GuideThreeInit},
    {231, "GuideFiveInit", &FarmPanel::GuideFiveInit},
};

// Its rows in the shared tables: the top bar's, its button's, its board's layer and code jump,
// the tutorial's, the board's ticking widgets', the scythes a reward pays.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order.
    EventRules::Add({.activity = Id(Activity::Farm), .name = "Farm", .setUp = 470, .schedule = WindowOf<&EventSchedules::FarmData>,
                     .record = FlagsOf<&PlayerData::FarmData>,
                     .startPopUp = {"FarmStartPanel", "FarmStartPanel", PanelArg::None, nullptr, "FarmPanel"},
                     .end = EndKind::Payout, .endPopUp = {"FarmRewardPanel", "FarmRewardPanel"}, .refresh = Refresh::Both});
    // The button and the code jump below both lead to ShowFarmPanel, so the board opens the same
    // way from either.
    EventButtonHandlers::Add(
        {.handler = "OnClickedFarmBtn", .activity = Id(Activity::Farm), .open = OpenPanel<&CanvasMgr::ShowFarmPanel>});
    EventOpeners::Add({.panel = "FarmPanel", .layer = EventOpeners::Layer::Bottom});
    EventOpeners::AddJump(Id(Activity::Farm), [](CanvasMgr& m) { m.ShowFarmPanel(); });
    AddGuideSteps<FarmPanel>("FarmPanel", kGuideSteps);
    BoardEventHooks::AddUpdater(Id(Activity::Farm));
    // The badge is the Scythe node, but its number comes from the task row's Pickaxe field. The
    // feed added in Install reads the same-named amount, so the two belong together.
    TaskItemMgr::AddBadge({.node = "Scythe", .place = 140, .text = TaskItemMgr::Reads("x", &TaskItemInfoExcelItem::Pickaxe)});
    // Hands out a pointer to Count in the record itself, the same number that a harvest on the
    // board spends.
    RewardDispatcher::AddCounter(CommodityType::Scythe, [](PlayerData& p) { return &RecordOf(p.FarmData).Count; });
    UtilTools::AddRewardIcon(CommodityType::Scythe, "icon/scythe_icon");
}

}  // namespace

void FarmModule::Install(EventStage& stage) {
    stage.AtInstall(&FarmRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Farm), InitialiserRowOf(&EventSchedules::FarmData, &PlayerData::FarmData)
            .Prices(2, {1, 13, 9, 3, 1, 13, 9, 3}));
    });
    stage.AtInstall(&AddRows);
    stage.AtInstall(&Connect);
    stage.AtInstall([] {
        EventFeeds::Add({.activity = Id(Activity::Farm), .place = 130,
                         .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.pickaxe; }, .stripOnly = true});
    });
    stage.AtHud(&ConnectInterface);
}

void FarmModule::Connect() {
    // The running state is read once and serves both calls. The record update is called even when
    // the event is not running and gets that state as an argument, while the card refresh is made
    // only for a running event.
    UtilTools::getInstance().eventFeeds.For(Id(Activity::Farm)).order = [](int count) {
        const bool running = EventRunning(Id(Activity::Farm));
        FarmRules::UpdateFarmData(RecordOf(Player().FarmData), count, running);
        if (running) PassCardRefresh(Id(Activity::Farm));
    };
}

void FarmModule::ConnectInterface(Interface& hud) {
    // Set before the CanvasMgr check, so the first board can be laid out even when the tutorial
    // steps cannot be connected. The tables are looked up when the callback runs. Without them it
    // logs an error and leaves the record untouched. An unset clock counts as time 0.
    hud.seams().events.For(Id(Activity::Farm)).firstData = [] {
        const GameDataMgr* tables = EventTables();
        if (!tables) return engine::Log::Error("FarmModule: no tables; the Farm board is not laid out");
        const auto& now = UtilTools::getInstance().Now;
        FarmRules::UpdateFarmData(RecordOf(Player().FarmData), FarmRules::Shipped(), *tables, now ? now() : 0);
    };
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    ConnectGuideSteps<FarmPanel>(*mgr, "FarmPanel", kGuideSteps);
}

}  // namespace game

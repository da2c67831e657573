/*
 * Wires the cake event into the game's shared registries. Install only queues callbacks on the
 * stage: class registration, the initialiser row, the table rows and the order feed for install,
 * and the first-data hook for when an Interface is handed over. The hooks set by Connect and
 * ConnectInterface then pass the player's cake record to CakeRules, which does the actual work.
 */
#include "events/pass_boards/cake/CakeModule.h"

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/TaskItemMgr.h"
#include "core/EventFeeds.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "events/common/EventRunning.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/cake/CakeRows.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

// Its rows in the shared tables: the top bar's, its button's, its board's layer and code jump,
// the board's ticking widgets'.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; the welfare offer pops at set-up.
    EventRules::Add({.activity = Id(Activity::Cake), .name = "Cake", .setUp = 350, .schedule = WindowOf<&EventSchedules::CakeData>,
                     .record = FlagsOf<&PlayerData::CakeData>,
                     .startPopUp = {"CakeStartPanel", "CakeStartPanel", PanelArg::True, nullptr, "CakePanel"},
                     .end = EndKind::Payout, .endPopUp = {"CakeRewardPanel", "CakeRewardPanel"}, .refresh = Refresh::Both,
                     .welfarePanel = "CakeWelfarePanel"});
    // The button and the code jump below both end in ShowCakePanel, so a change to how the board
    // opens belongs there.
    EventButtonHandlers::Add(
        {.handler = "OnClickedCakeBtn", .activity = Id(Activity::Cake), .open = OpenPanel<&CanvasMgr::ShowCakePanel>});
    EventOpeners::Add({.panel = "CakePanel", .layer = EventOpeners::Layer::Bottom});
    EventOpeners::AddJump(Id(Activity::Cake), [](CanvasMgr& m) { m.ShowCakePanel(); });
    BoardEventHooks::AddUpdater(Id(Activity::Cake));
    TaskItemMgr::AddBadge({.node = "Match", .place = 100, .text = TaskItemMgr::Reads("x", &TaskItemInfoExcelItem::Match)});
}

}  // namespace

void CakeModule::Install(EventStage& stage) {
    stage.AtInstall(&CakeRows::Register);
    stage.AtInstall([] {
        // This row and the one in AddRows name the same schedule and record members, so the two
        // must be changed together.
        InitialiserRows::Add(Id(Activity::Cake), InitialiserRowOf(&EventSchedules::CakeData, &PlayerData::CakeData)
            .Prices(2, {1, 13, 9, 3, 1, 13, 9, 3}));
    });
    stage.AtInstall(&AddRows);
    stage.AtInstall(&Connect);
    stage.AtHud(&ConnectInterface);
}

void CakeModule::Connect() {
    // Only the strip's own orders carry matches.
    EventFeeds::Add({.activity = Id(Activity::Cake), .place = 90,
                     .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.match; }, .stripOnly = true});
    // Whether the event runs is asked at each order and not at install, so an order after the
    // window closes reaches the rules with false.
    UtilTools::getInstance().eventFeeds.For(Id(Activity::Cake)).order = [](int count) {
        CakeRules::UpdateCakeMatchData(RecordOf(Player().CakeData), count, EventRunning(Id(Activity::Cake)));
    };
}

void CakeModule::ConnectInterface(Interface& hud) {
    // The tables are looked up when the hook fires. Without them the record is left untouched and
    // only the error is logged.
    hud.seams().events.For(Id(Activity::Cake)).firstData = [] {
        const GameDataMgr* tables = EventTables();
        if (!tables) return engine::Log::Error("CakeModule: no tables; the Cake board is not laid out");
        CakeRules::UpdateCakeData(RecordOf(Player().CakeData), CakeConfigs::Shipped(), *tables);
    };
}

}  // namespace game

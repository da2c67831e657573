/*
 * Plugs the Dinosaur event into the game's shared tables and callbacks. Install only queues work
 * on the stage: the table rows and the order callback at install, the first-board callback once
 * there is a HUD to attach it to. From then on a completed order reaches DinosaurRules through
 * Connect's callback, and the top bar asks for the first board through ConnectInterface's. The
 * callbacks look up the player's record at each call, so they keep no pointer to it.
 */
#include "events/pass_boards/dinosaur/DinosaurModule.h"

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
#include "events/pass_boards/cards/PassChestFeed.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurRows.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"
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
    EventRules::Add({.activity = Id(Activity::Dinosaur), .name = "Dinosaur", .setUp = 480,
                     .schedule = WindowOf<&EventSchedules::DinosaurData>, .record = FlagsOf<&PlayerData::DinosaurData>,
                     .startPopUp = {"DinosaurStartPanel", "DinosaurStartPanel", PanelArg::True, nullptr, "DinosaurPanel"},
                     .end = EndKind::Payout, .endPopUp = {"DinosaurRewardPanel", "DinosaurRewardPanel"},
                     .refresh = Refresh::Both, .welfarePanel = "DinosaurWelfarePanel"});
    EventButtonHandlers::Add({.handler = "OnClickedDinosaurBtn", .activity = Id(Activity::Dinosaur),
                              .open = OpenPanel<&CanvasMgr::ShowDinosaurPanel>});
    // The event button above and the code jump below both end in ShowDinosaurPanel, so the panel
    // opens the same way from either.
    EventOpeners::Add({.panel = "DinosaurPanel", .layer = EventOpeners::Layer::Bottom});
    EventOpeners::AddJump(Id(Activity::Dinosaur), [](CanvasMgr& m) { m.ShowDinosaurPanel(); });
    BoardEventHooks::AddUpdater(Id(Activity::Dinosaur));
    TaskItemMgr::AddBadge({.node = "Dinosaur", .place = 150, .text = TaskItemMgr::Reads("x", &TaskItemInfoExcelItem::Match)});
}

}  // namespace

// What goes to AtInstall needs no HUD; ConnectInterface takes one as its argument and so has to
// wait for AtHud.
void DinosaurModule::Install(EventStage& stage) {
    stage.AtInstall(&DinosaurRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Dinosaur), InitialiserRowOf(&EventSchedules::DinosaurData, &PlayerData::DinosaurData)
            .Prices(2, {1, 13, 9, 3, 1, 13, 9, 3}));
    });
    stage.AtInstall(&AddRows);
    stage.AtInstall(&Connect);
    stage.AtInstall([] {
        EventFeeds::Add({.activity = Id(Activity::Dinosaur), .place = 140,
                         .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.match; }, .stripOnly = true});
    });
    stage.AtHud(&ConnectInterface);
}

void DinosaurModule::Connect() {
    UtilTools::getInstance().eventFeeds.For(Id(Activity::Dinosaur)).order = [](int count) {
        // The state is read once, so that the rules and the card refresh act on the same answer.
        const bool running = EventRunning(Id(Activity::Dinosaur));
        DinosaurRules::UpdateDinosaurTaskData(RecordOf(Player().DinosaurData), count, running);
        // The card shows what the record holds, so the refresh has to follow the update; before
        // it, the card would show the old count.
        if (running) PassCardRefresh(Id(Activity::Dinosaur));
    };
}

void DinosaurModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::Dinosaur)).firstData = [] {
        const GameDataMgr* tables = EventTables();
        // Piece records are filled from the tables, so without them nothing is written and the
        // record stays as it was.
        if (!tables) return engine::Log::Error("DinosaurModule: no tables; the Dinosaur board is not laid out");
        // The last argument is the round: the first board is that of round 0, which the panel
        // shows as "1/4".
        DinosaurRules::UpdateDinosaurData(RecordOf(Player().DinosaurData), DinosaurConfigs::Shipped(), *tables, 0);
    };
}

}  // namespace game

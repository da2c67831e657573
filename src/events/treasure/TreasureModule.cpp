/*
 * Hooks the Treasure event into the game's stages. Install registers work for the install, HUD,
 * scene and daily stages; the install step registers the event's classes, adds its initialiser
 * row, fills the shared tables through AddRows and joins the strip card. The entries are keyed by
 * the same activity id, so the tables, the HUD seam and the paid-order hook meet on that id. Later
 * calls reach the event through TreasureEvent, which refreshes the card.
 */
#include "events/treasure/TreasureModule.h"

#include <string>

#include "board/BoardEventHooks.h"
#include "board/TaskItemMgr.h"
#include "core/Activity.h"
#include "core/EventFeeds.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "events/common/DigOrders.h"
#include "events/common/StripCardJoin.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureRegistry.h"
#include "events/treasure/TreasureTaskItem.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {

// Nothing is set up directly here: the stage receives the steps, and the three public functions
// are handed over by address, so a fixture can call them without Install.
void TreasureModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        TreasureRegistry::Register();
        InitialiserRows::Add(Id(Activity::Treasure), InitialiserRowOf(&EventSchedules::TreasureData, &PlayerData::TreasureData)
            .Fill(RewardItem<TreasureInfo>, 3).Prices(3, {1, 13, 9, 3}));
        AddRows();
        StripCardJoin::Join<TreasureTaskItem>(TreasureEvent::kTaskItem, Id(Activity::Treasure));
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    stage.AtDaily(&AddDailySteps);
}

void TreasureModule::AddRows() {
    constexpr int kTreasure = Id(Activity::Treasure);
    // setUp keeps its slot in the top bar's fixed set-up order.
    EventRules::Add({.activity = kTreasure, .name = "Treasure", .setUp = 90, .schedule = WindowOf<&EventSchedules::TreasureData>,
                     .record = FlagsOf<&PlayerData::TreasureData>, .startPopUp = {"TreasurePanel", "TreasurePanel"},
                     .end = EndKind::Payout, .endPopUp = {"TreasurePanel", "TreasurePanel"}, .refresh = Refresh::Both,
                     .shortText = true});
    // The top bar's button and the jump below both end in ShowTreasurePanel, so a change to how
    // the panel opens has to cover both.
    EventButtonHandlers::Add({.handler = "OnClickedTreasureBtn", .activity = kTreasure, .open = OpenPanel<&CanvasMgr::ShowTreasurePanel>});
    EventOpeners::AddJump(kTreasure, [](CanvasMgr& m) { m.ShowTreasurePanel(); });
    BoardEventHooks::AddUpdater(kTreasure);
    // The order's candy pays hammers, and its badge on the order cards says how many.
    EventFeeds::Add({.activity = kTreasure, .place = 50,
                     .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.candy; }});
    TaskItemMgr::AddBadge({.node = "TreasureItem", .place = 30, .text = TaskItemMgr::Reads("+", &TaskItemInfoExcelItem::Candy)});
}

// This hook refreshes the card's countdown; the hammer count on it is refreshed from the
// paid-order hook in Connect.
void TreasureModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::Treasure)).taskItem = [] { TreasureEvent::RefreshCardTime(); };
}

void TreasureModule::Connect(CanvasMgr&) {
    DigOrders::Install();
    DigOrders::OnPaid(Id(Activity::Treasure), [] { TreasureEvent::RefreshCardCount(); });
}

// The videos that refill its hammers count again each day.
void TreasureModule::AddDailySteps(CanvasMgr&, DailyReset::Steps& steps) {
    // The record is looked up when the step runs, not when it is added. The hammers, the level and
    // the broken cells carry over to the next day.
    steps.events[Id(Activity::Treasure)] = [] { RecordOf(Player().TreasureData).VideoCount = 0; };
}

}  // namespace game

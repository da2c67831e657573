/*
 * Plugs the event into the game's shared tables and hooks. Install hands out work for three
 * stages: registration, table rows and routes at install, the first card and row count when the
 * HUD is there, and the tutorial steps when the scene's canvas is there. The hooks are thin and
 * lead into BinggoEvent, so the rules for balls, points and cards stay in one place.
 */
#include "events/binggo/BinggoModule.h"

#include <utility>

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "board/PieceTapAction.h"
#include "board/TaskMgr.h"
#include "core/InitialiserRows.h"
#include "core/RewardDispatcher.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/binggo/BinggoConfigs.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoRegistry.h"
#include "events/binggo/BinggoRules.h"
#include "events/binggo/BinggoTaskItem.h"
#include "events/common/GuideSteps.h"
#include "events/common/StripCardJoin.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

// Ties step 151, the one BinggoPanel::GuideInit shows, to TwoGuideInit, which shows step 152.
// AddRows and Connect both read this table, so a new step belongs here once.
const GuideStep<BinggoPanel> kGuideSteps[] = {{151, "TwoGuideInit", &BinggoPanel::TwoGuideInit}};

}  // namespace

void BinggoModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        BinggoRegistry::Register();
        InitialiserRows::Add(Id(Activity::Binggo), InitialiserRowOf(&EventSchedules::BinggoData, &PlayerData::BinggoData)
            .Prices(2, {1, 2, 3, 4}));
        AddRows();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void BinggoModule::AddRows() {
    // Not among the top bar's set-up steps; its updater first runs with the others' ticks.
    EventRules::Add({.activity = Id(Activity::Binggo), .name = "Binggo", .schedule = WindowOf<&EventSchedules::BinggoData>,
                     .record = FlagsOf<&PlayerData::BinggoData>, .startPopUp = {"BinggoStartPanel", "BinggoStartPanel"},
                     .end = EndKind::Silent, .limitScope = LimitScope::Button,
                     .progress = ProgressOf<&PlayerData::BinggoData, &BinggoData::Level>, .rows = Id(Activity::Binggo)});
    EventButtonHandlers::Add(
        {.handler = "OnClickedBinggoBtn", .activity = Id(Activity::Binggo), .open = OpenPanel<&CanvasMgr::ShowBinggoPanel>});
    EventOpeners::AddJump(Id(Activity::Binggo), [](CanvasMgr& m) { m.ShowBinggoPanel(); });
    AddGuideSteps<BinggoPanel>(BinggoEvent::kPanel, kGuideSteps);
    BoardEventHooks::AddUpdater(Id(Activity::Binggo));
    // A reward's balls go through the event's own counter, which the route below fills.
    RewardDispatcher::AddEventCount(CommodityType::Ball, Id(Activity::Binggo));
}

void BinggoModule::ConnectRoutes() {
    // Assigned on each call, so running this again just replaces the counter with an equal one.
    UtilTools::getInstance().rewardRoutes.EventCounters[Id(Activity::Binggo)] = [](int value, bool isBuy) {
        BinggoEvent::UpdateBinggoBall(value, isBuy);
    };
    // The installed hooks outlive a scene, so the card joins them once.
    static bool joined = false;
    // std::exchange sets the flag and returns its old value: the first call reads false and goes
    // on, later calls read true and stop here.
    if (std::exchange(joined, true)) return;
    // What a tool tap costs becomes the event's points, one for one; the position is not used.
    PieceTapAction::InstalledHooks().For(Id(Activity::Binggo)).toolTap = [](int cost, engine::Vec3) {
        BinggoEvent::UpdateBinggoData(cost);
    };
    // The card sits on the strip beside the chest; it is made with the first strip and kept.
    StripCardJoin::Join<BinggoTaskItem>("BinggoTaskItem", Id(Activity::Binggo));
}

void BinggoModule::Connect(CanvasMgr& canvas) {
    ConnectGuideSteps<BinggoPanel>(canvas, BinggoEvent::kPanel, kGuideSteps);
}

void BinggoModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(Id(Activity::Binggo));
    // Goes through BinggoEvent rather than straight to the rules, so the drawn card is saved at
    // once.
    events.firstData = [] { BinggoEvent::UpdateBinggoCheckboardData(); };
    // Read from the config at each call; it is 0 when the asset has no rows.
    events.rows = [] { return BinggoEvent::Configs().Rows(); };
}

}  // namespace game

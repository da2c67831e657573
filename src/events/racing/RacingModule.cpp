/*
 * Hooks the race into the game's shared tables and stages. Install sets up three steps: the
 * classes, rows and strip routes at install, the top bar's handlers at the HUD stage, and the
 * guide steps and the ranking's rival at the scene stage. The rows are entries added to tables,
 * while the routes wrap a hook the strip already has. The ranking's rival travels as a tuple from
 * ShowRacingRankingPanel to the step set in Connect.
 */
#include "events/racing/RacingModule.h"

#include <string>
#include <tuple>
#include <utility>

#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "events/common/GuideSteps.h"
#include "events/common/StripCardJoin.h"
#include "events/racing/RacingEvent.h"
#include "events/racing/RacingPanel.h"
#include "events/racing/RacingRegistry.h"
#include "events/racing/RacingSidePanels.h"
#include "events/racing/RacingTaskItem.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

constexpr int kActivity = Id(Activity::Racing);
// The board's step on the race's widget: its button closes the overlay and drops the round's
// pop-up entry.
constexpr int kWidgetGuideStep = 115;

// Each row ties a step to the method that shows the following one: step 110 goes with
// TwoGuideInit, which shows 111. AddRows and Connect both read this table, so they stay in
// agreement.
const GuideStep<RacingPanel> kGuideSteps[] = {
    {RacingEvent::kPanelGuideStep, "TwoGuideInit", &RacingPanel::TwoGuideInit},
    {111, "ThreeGuideInit", &RacingPanel::ThreeGuideInit},
    {112, "FourGuideInit", &RacingPanel::FourGuideInit},
    {113, "FiveGuideInit", &RacingPanel::FiveGuideInit},
};

}  // namespace

void RacingModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        RacingRegistry::Register();
        AddRows();
        InitialiserRows::Add(Id(Activity::Racing), InitialiserRowOf(&EventSchedules::RacingData, &PlayerData::RacingData)
            .Fill(RewardItem<SeabedInfo>, 3));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void RacingModule::AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; a race finished in the last run
    // shows its round intro again at set-up.
    EventRules::Add({.activity = kActivity, .name = "Racing", .setUp = 270, .schedule = WindowOf<&EventSchedules::RacingData>,
                     .record = FlagsOf<&PlayerData::RacingData>,
                     .startPopUp = {RacingEvent::kRoundPanel, RacingEvent::kRoundPanel, PanelArg::True},
                     .endPopUp = {RacingEvent::kEndPanel, RacingEvent::kEndPanel},
                     .setUpPopUp = {RacingEvent::kRoundPanel, RacingEvent::kRoundPanel, PanelArg::False},
                     .setUpPopUpDue = [](PlayerData& p) { return RecordOf(p.RacingData).IsPop; }});
    EventButtonHandlers::Add(
        {.handler = "OnClickedRacingBtn", .activity = kActivity, .open = OpenPanel<&CanvasMgr::ShowRacingPanel, false>});
    EventOpeners::AddJump(kActivity, [](CanvasMgr& m) { m.ShowRacingPanel(false); });
    AddGuideSteps<RacingPanel>(RacingEvent::kPanel, kGuideSteps);
    GuideClickTable::Add(kWidgetGuideStep, {.kind = GuideClick::Kind::CloseRemove, .name = RacingEvent::kRoundPanel, .operations = {}});
    BoardEventHooks::AddUpdater(kActivity);
}

void RacingModule::ConnectRoutes() {
    static bool joined = false;
    // A second pass would wrap checkTask again and update the card twice for each check, so the
    // flag lets one call through per process.
    if (std::exchange(joined, true)) return;
    StripCardJoin::Join<RacingTaskItem>(RacingEvent::kCard, kActivity);
    // The strip passes the backpack too; the card lights on the board's Normal pieces only.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    // The earlier hook is moved into the closure before the new one takes its place, so it is kept
    // and runs first. A plain assignment would drop the checks other modules have put there.
    strip.checkTask = [before = std::move(strip.checkTask)](TaskMgr& at, const std::map<int, int>& counts) {
        if (before) before(at, counts);
        RacingTaskItem* card = at.EventCard<RacingTaskItem>(RacingEvent::kCard);
        const CheckerboardPanel* board = at.board();
        // The counts handed in go to the earlier hook alone; for the card the board is counted
        // afresh.
        if (card && board && RacingEvent::IsShown()) card->UpdateProgress(CheckerboardTasks::GetCheckerboardItemCount(*board));
    };
}

// Both handlers look the race up when they are called and hold nothing from here. RefreshTaskItem
// returns quietly while the board is not showing.
void RacingModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(kActivity);
    events.firstData = [] { RacingEvent::UpdateRacingData(); };
    events.taskItem = [] { RacingEvent::RefreshTaskItem(); };
}

void RacingModule::Connect(CanvasMgr& canvas) {
    ConnectGuideSteps<RacingPanel>(canvas, RacingEvent::kPanel, kGuideSteps);
    canvas.eventOpeners().SetStep(RacingEvent::kRankingPanel, [](BasePanel& panel, const std::any& args) {
        // The pointer form of any_cast gives null on a type mismatch, so DataInit is skipped
        // unless the tuple is exactly the int and string packed by ShowRacingRankingPanel. Change
        // both together.
        const auto* rival = std::any_cast<std::tuple<int, std::string>>(&args);
        if (auto* ranking = dynamic_cast<RacingRankingPanel*>(&panel); ranking && rival)
            ranking->DataInit(std::get<0>(*rival), std::get<1>(*rival));
    });
}

}  // namespace game

namespace game {

// The rival's head and name reach the ranking through its second step.
void CanvasMgr::ShowRacingRankingPanel(int headIndex, std::string name) {
    EventOpeners::Open(*this, "ShowRacingRankingPanel", {}, nullptr, std::make_tuple(headIndex, std::move(name)));
}

}  // namespace game

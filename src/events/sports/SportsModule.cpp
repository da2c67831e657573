#include "events/sports/SportsModule.h"

#include <map>
#include <utility>
#include <algorithm>

#include "board/BoardEventHooks.h"
#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "core/data/UserOperateData.h"
#include "events/common/StripCardJoin.h"
#include "events/sports/SportsEvent.h"
#include "events/sports/SportsRegistry.h"
#include "events/sports/SportsTaskItem.h"
#include "game/GameMgr.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

constexpr int kActivity = Id(Activity::Sports);
constexpr int kPlayerDay = 86400;

// The contest runs a day from the player's own start, whatever the schedule's window.
void StartOwnDay(PlayerData& player, int time) {
    RecordOf(player.SportsData).StartTime = time;
    GameMgr::getInstance()->SetSportsDataEnd(time + kPlayerDay);
}

// The button opens the running race, else the preview.
void OpenFromButton(Interface&, CanvasMgr& mgr) {
    if (RecordOf(Player().SportsData).Status == SportsStatus::Ing) mgr.ShowSportsPanel(SportsPanelStatus::None);
    else mgr.ShowSportsPreviewPanel();
}

// The player's current race has run out: it fails.
bool RaceRunOut(PlayerData& player, int time) {
    auto& sports = RecordOf(player.SportsData);
    if (sports.Time <= 0 || sports.Time >= time || sports.Status == SportsStatus::Success) return false;
    sports.Status = SportsStatus::Fail;
    sports.Time = 0;
    return true;
}

// A won contest keeps its reward, collectable through the preview, whatever the clock says.
void FailUnlessWon(PlayerData& player) {
    auto& sports = RecordOf(player.SportsData);
    if (sports.Status != SportsStatus::Success) sports.Status = SportsStatus::Fail;
}


constexpr int kDaySeconds = 86400;

// The race runs at least a day from the player's start.
void RaceDay(BaileyInfo& s, SportsData& d, const EntryRead&) {
    s.End = std::max(s.End, EventHelpers::AddSeconds(d.StartTime, kDaySeconds));
}

}  // namespace

void SportsModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        SportsRegistry::Register();
        AddRows();
        InitialiserRows::Add(Id(Activity::Sports), InitialiserRowOf(&EventSchedules::SportsData, &PlayerData::SportsData)
            .Fill(RewardItem<BaileyInfo>, 3).After(RaceDay));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
}

void SportsModule::AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; the preview is its start and its
    // end, and it closes once its reward has been taken.
    EventRules::Add({.activity = kActivity, .name = "Sports", .setUp = 240, .schedule = WindowOf<&EventSchedules::SportsData>,
                     .record = FlagsOf<&PlayerData::SportsData>,
                     .startPopUp = {SportsEvent::kPreviewPanel, SportsEvent::kPreviewPanel},
                     .endPopUp = {SportsEvent::kPreviewPanel, SportsEvent::kPreviewPanel},
                     .closed = [](PlayerData& p) { return RecordOf(p.SportsData).Status == SportsStatus::End; },
                     .ownClock = StartOwnDay, .roundOver = RaceRunOut, .roundPanel = SportsEvent::kPanel,
                     .atEnd = FailUnlessWon});
    EventButtonHandlers::Add({.handler = "OnClickedSportsBtn", .activity = kActivity, .open = OpenFromButton});
    EventOpeners::AddJump(kActivity, [](CanvasMgr& m) { m.ShowSportsPanel(SportsPanelStatus::None); });
    BoardEventHooks::AddUpdater(kActivity);
    // The board's one-time step on the race's widget, its hole below the widget.
    BoardGuide::AddEventGuide(kActivity, {.panel = SportsEvent::kPanel, .flag = &UserOperateData::sports1,
                                          .step = {"Sports", BoardGuide::kScrollDelay, 98, "Sports", {0, -50, 0}}});
}

void SportsModule::ConnectRoutes() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    StripCardJoin::Join<SportsTaskItem>(SportsEvent::kCard, kActivity);
    // The strip passes the backpack too; the ticks follow the board's Normal pieces, as the
    // backpack joins only through the hand-in's own offer.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.checkTask = [before = std::move(strip.checkTask)](TaskMgr& at, const std::map<int, int>& counts) {
        if (before) before(at, counts);
        SportsTaskItem* card = at.EventCard<SportsTaskItem>(SportsEvent::kCard);
        const CheckerboardPanel* board = at.board();
        if (card && board && SportsEvent::IsShown()) card->CheckTask(CheckerboardTasks::GetCheckerboardItemCount(*board));
    };
    strip.tipsInit = [before = std::move(strip.tipsInit)](TaskMgr& at) {
        if (before) before(at);
        SportsTaskItem* card = at.EventCard<SportsTaskItem>(SportsEvent::kCard);
        if (card && card->node()->activeInHierarchy()) card->TipsInit();
    };
}

void SportsModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(kActivity).taskItem = [] { SportsEvent::RefreshTaskItem(); };
}

}  // namespace game

namespace game {

// Why it opens reaches the panel's Init.
void CanvasMgr::ShowSportsPanel(SportsPanelStatus status) { EventOpeners::Open(*this, "ShowSportsPanel", status, nullptr); }

}  // namespace game

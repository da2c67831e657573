#include "events/sports/SportsModule.h"

#include <map>
#include <utility>
#include <algorithm>

#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/common/StripCardJoin.h"
#include "events/sports/SportsEvent.h"
#include "events/sports/SportsRegistry.h"
#include "events/sports/SportsTaskItem.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"

namespace game {
namespace {

constexpr int kDaySeconds = 86400;

// The race runs at least a day from the player's start.
void RaceDay(BaileyInfo& s, SportsData& d, const EntryRead&) {
    s.End = std::max(s.End, EventHelpers::AddSeconds(d.StartTime, kDaySeconds));
}

}  // namespace

void SportsModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        SportsRegistry::Register();
        InitialiserRows::Add(Id(Activity::Sports), InitialiserRowOf(&EventSchedules::SportsData, &PlayerData::SportsData)
            .Fill(RewardItem<BaileyInfo>, 3).After(RaceDay));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
}

void SportsModule::ConnectRoutes() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    StripCardJoin::Join<SportsTaskItem>(SportsEvent::kCard, Id(Activity::Sports));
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
    hud.seams().events.For(Id(Activity::Sports)).taskItem = [] { SportsEvent::RefreshTaskItem(); };
}

}  // namespace game

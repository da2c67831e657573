/*
 * Carries an event's start and end from its row and player record to the panel manager's pop-up
 * queue. Start updates the record, lets the event's module make its data and queues the start
 * pop-up; QueueEnd notes the end's key in the HUD's ActivityFinishList and reads what the end
 * panel will need. Both go through Queue, whose callback later calls Open, and Open settles IsEnd
 * before it shows the panel.
 */
#include "hud/EventSteps.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/PlayerDataManager.h"
#include "hud/EventPanels.h"
#include "hud/EventRules.h"
#include "hud/HookCall.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// One day, added to the start time: an event started at 1000 has its welfare time set to 87400.
constexpr int kWelfareSeconds = 86400;

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// EndQueued and QueueEnd both take their key from here, so the check and the entry cannot drift
// apart.
const char* KeyOf(const EventPopUp& popUp) { return popUp.key ? popUp.key : popUp.queue; }

}  // namespace

EventHooks& EventSteps::hooks() const { return hud_.seams().events; }

bool EventSteps::BoardShows() const {
    const CanvasMgr* mgr = hud_.canvasMgr();
    return mgr && mgr->IsCheckerboardPanelStatus();
}

void EventSteps::UpdateTaskItem() const {
    if (BoardShows()) CallHook(hooks().UpdateTaskItem);
}

// A row set to Both passes at either moment; one set to Start does nothing when called for the
// end.
void EventSteps::Refresh(const EventRow& row, game::Refresh at) const {
    if (row.refresh != Refresh::Both && row.refresh != at) return;
    if (!BoardShows()) return;
    CallHook(hooks().Of(row.activity).taskItem);
    if (row.strip) CallHook(hooks().UpdateTaskItem);
}

bool EventSteps::ParkLoaded() const { return !hooks().IsParkLoadComplete || hooks().IsParkLoadComplete(); }
bool EventSteps::BuildLoaded() const { return !hooks().IsBuildLoadComplete || hooks().IsBuildLoadComplete(); }

void EventSteps::QueuePopUp(const EventRow& row, const EventPopUp& popUp) const { Queue(row, popUp, false, {}); }

// `data` must come from the row's record, as IsStart is written without a null check.
void EventSteps::Start(const EventRow& row, const EventFlags& data, int time) const {
    if (row.code) PlatfromMgr::getInstance()->SendUmengEvent(std::to_string(row.activity));
    *data.IsStart = false;
    // FlagsOf sets both welfare pointers together, so this one check covers IsPopWelfare too.
    if (data.WelfareTime) {
        *data.WelfareTime = Player().IsPaidPlayers ? 0 : time + kWelfareSeconds;
        *data.IsPopWelfare = true;
    }
    // The first data is made before the refresh, so the task-bar item is drawn from the new run's
    // data.
    CallHook(hooks().Of(row.activity).firstData);
    Refresh(row, Refresh::Start);
    if (row.startPopUp.queue) Queue(row, row.startPopUp, false, {});
}

bool EventSteps::EndQueued(const EventRow& row) const { return Contains(hud_.ActivityFinishList, KeyOf(row.endPopUp)); }

// Does not look for the key itself: call EndQueued first, or a second call queues the pop-up
// again.
void EventSteps::QueueEnd(const EventRow& row) const {
    hud_.ActivityFinishList.emplace_back(KeyOf(row.endPopUp));
    Queue(row, row.endPopUp, true, EndStateOf(row));
}

// Read when the end is queued, not when the panel opens, so a record that changes while the pop-up
// waits does not alter what is shown or paid.
EventSteps::EndState EventSteps::EndStateOf(const EventRow& row) const {
    EndState state;
    PlayerData& player = Player();
    if (row.endPopUp.arg == PanelArg::Rewards) {
        static const std::vector<int> none;
        const int level = row.progress ? row.progress(player) : 0;
        state.rewards = EndRewards(CallHook(hooks().Of(row.activity).rewards), level, row.claimed ? row.claimed(player) : none);
    }
    if (row.endPopUp.arg == PanelArg::Own) state.own = CallHook(hooks().Of(row.activity).endState);
    return state;
}

// With four sections, level 3 and section 1 claimed, the result is the items of sections 0 and 2.
// A level above the section count stops at the last section.
std::vector<CommodityItem> EventSteps::EndRewards(const std::vector<std::vector<CommodityItem>>& sections, int level,
                                                  const std::vector<int>& claimed) {
    std::vector<CommodityItem> rewards;
    for (int i = 0; i < static_cast<int>(sections.size()) && i < level; ++i)
        if (std::find(claimed.begin(), claimed.end(), i) == claimed.end())
            rewards.insert(rewards.end(), sections[i].begin(), sections[i].end());
    return rewards;
}

void EventSteps::Queue(const EventRow& row, const EventPopUp& popUp, bool isEnd, EndState state) const {
    CanvasMgr* mgr = hud_.canvasMgr();
    if (!mgr) return;
    // The callback may run much later, so it holds a handle to the HUD and the activity number,
    // and looks both up again; if either is gone it does nothing. The pop-up is copied, but its
    // names are plain pointers and must outlive the queue, as string literals do.
    const engine::Handle<Interface> hud = hud_.handle<Interface>();
    const int activity = row.activity;
    mgr->InsertBulletBox(popUp.queue, [hud, activity, popUp, isEnd, state = std::move(state)] {
        const EventRow* shown = EventRules::Find(activity);
        if (Interface* h = hud.get(); h && shown) EventSteps(*h).Open(*shown, popUp, isEnd, state);
    });
}

std::function<void()> EventSteps::EndClosed(const EventRow& row, bool isEnd) {
    if (!isEnd) return nullptr;
    // Finds the record afresh when the rewards are paid, so no pointer into it is held while the
    // panel is open.
    return [activity = row.activity] {
        const EventRow* ended = EventRules::Find(activity);
        const EventFlags data = ended ? ended->record(Player()) : EventFlags{};
        if (data.IsEnd) *data.IsEnd = false;
    };
}

void EventSteps::Open(const EventRow& row, const EventPopUp& popUp, bool isEnd, const EndState& state) const {
    CanvasMgr* mgr = hud_.canvasMgr();
    if (!mgr) return;
    // Returns before IsEnd is touched, so an end pop-up dropped here is still owed.
    if (popUp.waitsOn && mgr->IsPanelActive(popUp.waitsOn)) return;
    PlayerData& player = Player();
    const EventFlags data = row.record(player);
    // The owed rewards (and the pass's payout) keep the end open until they are collected, so
    // a quit before that offers them again at the next start. Some end panels and a pass
    // event's end panel clear it themselves, when they pay or close.
    if (isEnd && data.IsEnd && popUp.arg != PanelArg::Rewards && popUp.arg != PanelArg::NotVip && !row.endClearsItself &&
        row.end != EndKind::Payout)
        *data.IsEnd = false;
    switch (popUp.arg) {
        case PanelArg::None: return EventPanels::Show(*mgr, popUp.panel);
        case PanelArg::True: return EventPanels::Show(*mgr, popUp.panel, true);
        case PanelArg::False: return EventPanels::Show(*mgr, popUp.panel, false);
        case PanelArg::NotVip:
            PlayerDataManager::Save();
            return EventPanels::Show(*mgr, popUp.panel, row.panelFlag && row.panelFlag(player));
        case PanelArg::Rewards: return EventPanels::ShowActivityRewardPanel(*mgr, state.rewards, EndClosed(row, isEnd));
        // IsEnd may already be cleared by now, so the module gets the answer read when the end was
        // queued.
        case PanelArg::Own: return CallHook(hooks().Of(row.activity).openPopUp, *mgr, popUp.panel, isEnd, state.own);
    }
}

}  // namespace game

/*
 * Runs timed events from table rows, with no per-event class. Update picks one path for a row, and
 * a row with no special rule lands in Common, which turns the schedule, the player's record and
 * the progress into a few flags and drives button, countdown, start and end from them. SetUpAll
 * walks the rows and the widgets once by place and also catches up on pop-ups and ends owed from
 * an earlier run. The memory between passes is in the player's record: IsStart and IsEnd are true
 * while that step is still owed, so repeated ticks do not repeat a step.
 */
#include "hud/EventUpdaters.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/AssetBundleMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/AssetBundle.h"
#include "game/GameMgr.h"
#include "hud/EventRules.h"
#include "hud/HookCall.h"
#include "hud/EventSteps.h"
#include "hud/Interface.h"
#include "hud/StagedEvents.h"
#include "net/NetworkMgr.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Set-up steps of the HUD's own widgets, between the events at their places in the walk.
constexpr int kStrengthPack = -2;

// One entry of the set-up walk. The place is compared with the rows' setUp values; the step is the
// key, and it must be negative, because SetUpAll takes numbers from 0 up as activities.
struct Widget {
    int place;
    int step;
    EventUpdaters::WidgetStep run = nullptr;  // null: one of the HUD's own, below
};

// A function-local static is built on first use, so AddWidget also works from another file's
// static initialiser.
std::vector<Widget>& Widgets() {
    static std::vector<Widget> widgets = {{200, kStrengthPack}};
    return widgets;
}

// The first record of the type decides; a type without a record counts as not ready.
bool OwnBundleReady(AssetBundleType type) {
    for (const DownloadAssetBundleData& record : Player().DownloadAssetBundleList)
        if (record.Type == type) return record.Status == DownloadStatus::Success;
    return false;
}

bool HasOwnBundle(const EventRow& row) { return row.bundle != AssetBundleType::None; }

}  // namespace

std::vector<int> EventUpdaters::Registered(const std::vector<ActivityInfo>& infos, int time) {
    std::vector<int> numbers;
    for (const ActivityInfo& info : infos) {
        if (EventRules::Find(info.activity_number) && info.InUpdateWindow(time)) numbers.push_back(info.activity_number);
    }
    return numbers;
}

// The order of the tests is a precedence: a staged row goes to StagedEvents even if it also has an
// update of its own.
void EventUpdaters::Update(int activity, int time) const {
    const EventRow* row = EventRules::Find(activity);
    if (!row) return;
    if (row->stage != StageRule::None) return StagedEvents(hud_).Update(*row, time);
    if (row->ownUpdate) return row->ownUpdate(hud_, *row, time);
    if (row->updatesItself) return CallHook(hud_.seams().events.Of(row->activity).second, time);
    if (row->start == StartKind::Store) return StoreOffer(*row, time);
    Common(*row, time);
}

std::vector<int> EventUpdaters::SetUpOrder() {
    std::vector<std::pair<int, int>> walk;
    for (const EventRow& row : EventRules::Rows())
        if (row.setUp > 0) walk.emplace_back(row.setUp, row.activity);
    for (const Widget& widget : Widgets()) walk.emplace_back(widget.place, widget.step);
    // Stable, so at equal places rows come first in table order and widgets follow: a row with
    // setUp 200 runs before the strength pack at 200.
    std::ranges::stable_sort(walk, {}, &std::pair<int, int>::first);
    std::vector<int> steps;
    for (const auto& [place, step] : walk) steps.push_back(step);
    return steps;
}

void EventUpdaters::AddWidget(int place, int step, WidgetStep run) {
    auto& widgets = Widgets();
    const auto it = std::ranges::find(widgets, step, &Widget::step);
    // The whole entry is replaced, place included. Under step -2 this moves the strength pack, but
    // the given run is not called, since SetUpAll handles that number itself.
    if (it != widgets.end()) *it = {place, step, run};
    else widgets.push_back({place, step, run});
}

void EventUpdaters::SetUpAll(int time) const {
    for (const int step : SetUpOrder()) {
        switch (step) {
            case kStrengthPack: hud_.UpdateStrengthPack(time); break;
            default:
                if (step >= 0) {
                    SetUp(step, time);
                    break;
                }
                // The walk carries bare numbers, so the widget is found again by its step;
                // AddWidget keeps steps unique.
                for (const Widget& widget : Widgets())
                    if (widget.step == step && widget.run) widget.run(hud_, time);
        }
    }
}

void EventUpdaters::SetUp(int activity, int time) const {
    // The number comes from the rows through SetUpOrder, so the lookup is dereferenced without a
    // null test.
    const EventRow& row = *EventRules::Find(activity);
    if (row.setUpPopUpDue && row.setUpPopUpDue(Player())) EventSteps(hud_).QueuePopUp(row, row.setUpPopUp);
    if (row.welfarePanel) WelfareInit(row, time);
    // An own set-up replaces the rest, including the first Update; the two pop-up checks above
    // still apply to it.
    if (row.ownSetUp) return row.ownSetUp(hud_, row, time);
    if (HasOwnBundle(row)) BundleInit(row);
    Update(activity, time);
    if (row.endOnceDone) OwedEnd(row, time);
    // Must follow Update, which decides whether the button is shown.
    if (row.recountAtSetUp && NodeLookup::IsShown(hud_.eventButtons().Button(activity)))
        CallHook(hud_.seams().events.Of(activity).progress, 0);
}

// The welfare offer of an event started in an earlier run, while its timer lasts.
void EventUpdaters::WelfareInit(const EventRow& row, int time) const {
    // The fields are pointers into the player's record, and WelfareTime and IsEnd may be null.
    // Started but not yet ended reads as IsStart false and IsEnd true.
    const EventFlags data = row.record(Player());
    if (!data.WelfareTime || *data.IsStart || !*data.IsEnd) return;
    if (time < *data.WelfareTime && *data.IsPopWelfare)
        EventSteps(hud_).QueuePopUp(row, {row.welfarePanel, row.welfarePanel});
}

// A bundle recorded as downloaded whose file is gone is downloaded again.
void EventUpdaters::BundleInit(const EventRow& row) const {
    const AssetBundleType type = row.bundle;
    // With an error code the test does not throw; a failed check returns false and counts as a
    // missing file.
    std::error_code ec;
    if (!std::filesystem::exists(AssetBundleMgr::GetAssetBundleUrl(type), ec))
        NetworkMgr::getInstance()->SetDownloadAssetBundleData(type, DownloadStatus::None);
}

// A kill after the last level's payout, before its end pop-up, leaves the track done and the
// end still owed; the running game never queues it (its own flow opens the pop-up), so the next
// start does.
void EventUpdaters::OwedEnd(const EventRow& row, int time) const {
    if (Waits(row) || !row.progress) return;
    const int limit = Limit(row);
    // Limit is 0 while the hook that counts the rows is empty; without the first test a progress
    // of 0 would then pass as done. With a limit of 5, progress 4 returns and 5 goes on.
    if (limit < 1 || row.progress(Player()) < limit) return;
    const EventWindow info = row.schedule(*GameMgr::getInstance());
    // The window's end is not tested, as the finished track makes the end due; TryEnd still checks
    // the flags.
    TryEnd(row, row.record(Player()), true, Player().Level >= info.Level && time >= info.Start);
}

// A row with a wait of its own is judged by that alone; the row's bundle counts only under
// Wait::None.
bool EventUpdaters::Waits(const EventRow& row) const {
    const EventSteps steps(hud_);
    switch (row.wait) {
        case Wait::Bundles: return !GameMgr::getInstance()->IsAssetBundleComplete;
        case Wait::Album: return !CallHook(hud_.seams().events.IsAlbumShown);
        case Wait::Town: return !steps.ParkLoaded() || !steps.BuildLoaded();
        case Wait::None: break;
    }
    return HasOwnBundle(row) && !OwnBundleReady(row.bundle);
}

int EventUpdaters::Limit(const EventRow& row) const {
    return row.rows ? CallHook(hud_.seams().events.Of(row.rows).rows) : row.limit;
}

// Strictly below the limit: with 5, progress 4 holds and 5 does not. A row without a scope or a
// progress function has no limit to reach.
bool EventUpdaters::LimitHolds(const EventRow& row) const {
    if (row.limitScope == LimitScope::None || !row.progress) return true;
    return row.progress(Player()) < Limit(row);
}

void EventUpdaters::Common(const EventRow& row, int time) const {
    if (Waits(row)) return;
    const EventSteps steps(hud_);
    engine::Node* button = hud_.eventButtons().Button(row.activity);
    const bool within = LimitHolds(row);
    // Leaves before the end tests too, so a row with LimitScope::Everything gets no end from here
    // once its limit is reached.
    if ((row.townGate && !steps.ParkLoaded()) || (row.limitScope == LimitScope::Everything && !within)) {
        NodeLookup::Show(button, false);
        return;
    }
    PlayerData& player = Player();
    const EventWindow info = row.schedule(*GameMgr::getInstance());
    const EventFlags data = row.record(player);
    // With End 1000, time 940 leaves 60; at 1000 it is 0, so running turns false and the end falls
    // due in the same pass.
    const int rem = info.End - time;
    const bool started = time >= info.Start;
    // Says nothing about the end of the window: open has to stay true after it, or TryEnd below
    // would refuse the end.
    bool open = player.Level >= info.Level && (row.opensBeforeStart || started) && !(row.closed && row.closed(player));
    // Under this scope a reached limit also stops RoundOver and both TryEnd calls, which need
    // open.
    if (row.limitScope == LimitScope::Open) open = open && within;
    const bool running = rem > 0 && open && started;
    // True when the limit has no say over the button; for the two button scopes shown also needs
    // within.
    const bool buttonGate = row.limitScope != LimitScope::Button && row.limitScope != LimitScope::ButtonAndText;
    const bool shown = running && (buttonGate || within);
    // Without textWhileShown the countdown is written even under a hidden button, except for
    // ButtonAndText past its limit.
    const bool writesText = row.textWhileShown ? shown : (row.limitScope != LimitScope::ButtonAndText || within);
    if (writesText) NodeLookup::Write(hud_.eventButtons().Text(row.activity), UtilTools::TimeCountDown(rem));
    NodeLookup::Show(button, shown);
    EveryTick(row, info, time, shown);
    const CanvasMgr* mgr = hud_.canvasMgr();
    const bool mayStart = !row.startsWhenQuiet || (mgr && mgr->GetPanelStatus());
    if (running && *data.IsStart && row.start == StartKind::Hud && mayStart) {
        if (row.ownClock) row.ownClock(player, time);
        steps.Start(row, data, time);
        // The own clock may have moved the window, so schedule and record are read afresh. Start
        // must leave IsStart false, or this would recurse again.
        if (row.ownClock) return Common(row, time);
    }
    if (open && rem >= 1 && row.roundOver && row.roundOver(player, time)) RoundOver(row);
    TryEnd(row, data, rem <= 0, open);
    // A second reason to end: the limit is reached while time remains. The IsEnd flag and
    // EndQueued keep it from repeating the call above.
    if (row.endAtLimit) TryEnd(row, data, !within, open);
    if (shown) CallHook(hud_.seams().events.Of(row.activity).tick, time);
    if (HasOwnBundle(row)) LoadBundle(row);
}

void EventUpdaters::EveryTick(const EventRow& row, const EventWindow& info, int time, bool shown) const {
    const EventHooks::Handlers& hooks = hud_.seams().events.Of(row.activity);
    if (shown && row.whileShown) row.whileShown(Player(), info.Start, time);
    // Runs for a hidden button too and is told so by shown, unlike whileShown.
    CallHook(hooks.pack, info.Start, time, shown);
}

void EventUpdaters::TryEnd(const EventRow& row, const EventFlags& data, bool due, bool open) const {
    // An event that never started (IsStart still true) gets no end. IsEnd is tested for null
    // before it is read.
    if (!due || !open || row.end == EndKind::None || !data.IsEnd || !*data.IsEnd || *data.IsStart) return;
    const EventSteps steps(hud_);
    // A silent end clears its flag at once and skips the pop-up, atEnd and the finish hook.
    if (row.end == EndKind::Silent) {
        *data.IsEnd = false;
        NodeLookup::Show(hud_.eventButtons().Button(row.activity), false);
        steps.Refresh(row, Refresh::End);
        return;
    }
    // IsEnd is not cleared on this path, so this test is what stops the next tick from queuing the
    // end again.
    if (steps.EndQueued(row)) return;
    const EventHooks::Step& finish = hud_.seams().events.Of(row.activity).finish;
    // The finish hook runs once, either here or after the end is queued, as the row asks.
    if (!row.finishAfterEnd) CallHook(finish);
    if (row.atEnd) row.atEnd(Player());
    NodeLookup::Show(hud_.eventButtons().Button(row.activity), false);
    steps.Refresh(row, Refresh::End);
    steps.QueueEnd(row);
    if (row.finishAfterEnd) CallHook(finish);
}

// The double store has no button: it opens once inside its window.
void EventUpdaters::StoreOffer(const EventRow& row, int time) const {
    const EventWindow info = row.schedule(*GameMgr::getInstance());
    const EventFlags data = row.record(Player());
    // The window is half open: from 100 to 200, time 100 opens the offer and 200 does not.
    if (!*data.IsStart || time < info.Start || time >= info.End || Player().Level < info.Level) return;
    *data.IsStart = false;
    EventSteps(hud_).QueuePopUp(row, row.startPopUp);
}

// Its round has run out: the round's panel closes and the start pop-up shows again.
void EventUpdaters::RoundOver(const EventRow& row) const {
    CanvasMgr* mgr = hud_.canvasMgr();
    // Closing needs a manager, a panel named by the row and that panel found; the pop-up is queued
    // in any case.
    if (BasePanel* panel = mgr && row.roundPanel ? mgr->GetPanel(row.roundPanel) : nullptr) panel->OnClickedCloseBtn();
    EventSteps(hud_).QueuePopUp(row, row.startPopUp);
}

void EventUpdaters::LoadBundle(const EventRow& row) const {
    const AssetBundleType type = row.bundle;
    AssetBundleMgr& bundles = AssetBundleMgr::getInstance();
    // Common comes here on every full pass, so a loaded bundle must return early. A missing file
    // or a failed load stores nothing and is tried again on a later pass.
    if (bundles.GetAssestBundle(type)) return;
    const std::filesystem::path file = AssetBundleMgr::GetAssetBundleUrl(type);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    if (auto bundle = AssetBundleMgr::LoadFile(type)) bundles.SetAssetBundle(type, std::move(bundle));
}

}  // namespace game

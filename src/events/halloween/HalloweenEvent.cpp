/*
 * Runs the parts of a Halloween-style event that lie outside its own panels: counting, the first
 * meeting, the daily checks, the HUD guide, the final payout and the paid extension. The functions
 * keep no state; each takes a row that gives access to the event's record, schedule and panel
 * names, and leaves the arithmetic to HalloweenRules and HalloweenSides. Panels that must wait
 * their turn go through the canvas's bullet box queue. Those callbacks keep the row's address, so
 * a row must outlive the queue.
 */
#include "events/halloween/HalloweenEvent.h"

#include <string>

#include "board/BoardEventWidget.h"
#include "board/CheckerboardPanel.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/HalloweenData.h"
#include "core/schedule/HalloweenInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenRules.h"
#include "events/halloween/HalloweenSides.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

void Analytics(const std::string& code) {
    // Without a platform bridge the event is dropped and the game goes on.
    if (PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(code);
}

void RefreshStrip() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    Interface* hud = Interface::getInstance();
    // The strip is redrawn just while the main board is showing, and the hook is tested first
    // because it may not be set.
    if (mgr && hud && mgr->IsCheckerboardPanelStatus() && hud->seams().events.UpdateTaskItem) hud->seams().events.UpdateTaskItem();
}

// An event board (its own layer under the dialogs) is open.
bool EventBoardShows(const CanvasMgr& mgr) {
    // The main board lives in this same layer, so it is left out by name; otherwise it would count
    // as an event board.
    if (!mgr.BottomPanelParent) return false;
    for (const auto& child : mgr.BottomPanelParent->children())
        if (child->activeSelf() && child->name() != CanvasMgr::kCheckerboardPanel) return true;
    return false;
}

}  // namespace

bool HalloweenEvent::Runs(const HalloweenRow& row) { return row.Stage() == ActivityStage::Ing; }

void HalloweenEvent::UpdateCount(const HalloweenRow& row, int count) {
    // The stage is not tested here, so this also counts outside the running event; UpdateData is
    // the variant that ignores counts unless the event runs.
    HalloweenRules::AddCount(row.Data(), count);
    RefreshCard(row);
}

void HalloweenEvent::UpdateData(const HalloweenRow& row, int count) {
    if (Runs(row)) UpdateCount(row, count);
}

void HalloweenEvent::CheckGuide(const HalloweenRow& row, CanvasMgr& mgr) {
    HalloweenData& data = row.Data();
    if (!Runs(row) || !data.IsStart) return;
    Analytics(std::to_string(row.activity));
    // Cleared before anything is queued, so a second check does not queue the meeting twice. It is
    // cleared even when no guide is due, in which case the start is just reported.
    data.IsStart = false;
    if (!data.IsGuide) return;
    // The callback may run after the canvas is gone, so it holds a handle and tests it before use.
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    const HalloweenRow* r = &row;
    mgr.InsertBulletBox(row.Panel(), [held, r] {
        CanvasMgr* m = held.get();
        if (!m) return;
        // Its guide leads over the town and the main board; opened over another event's board
        // it would leave that board's own guide step pointing under it. The meeting waits.
        if (EventBoardShows(*m)) {
            // Setting the flag again lets a later CheckGuide queue the meeting once more. The
            // entry is removed under row.Panel(), the name it was queued with, although the panel
            // shown is the start panel.
            r->Data().IsStart = true;
            return m->RemoveBulletBox(r->Panel());
        }
        m->ShowPlainPanel(r->StartPanel());
    });
}

void HalloweenEvent::DayChecks(const HalloweenRow& row, int time) {
    HalloweenData& data = row.Data();
    // The day is worked out once from the event's start and passed to all the checks below, so
    // they agree on it even when the call falls near a day change.
    const int day = HalloweenRules::Day(time, row.Info().Start);
    HalloweenSides::CheckPick(row, time, day);
    HalloweenSides::CheckProgress(row, time, day);
    HalloweenRules::CheckLimited(data, time, day);
    // The result tells a change from a steady state, so the panel is queued when the window opens
    // and not on each later check; Same leaves the strip alone.
    switch (HalloweenRules::CheckDouble(data, time, day)) {
        case HalloweenRules::Window::Opened:
            if (CanvasMgr* mgr = CanvasMgr::getInstance()) {
                const engine::Handle<CanvasMgr> held = mgr->handle<CanvasMgr>();
                const HalloweenRow* r = &row;
                mgr->InsertBulletBox(row.DoublePanel(), [held, r] {
                    if (CanvasMgr* m = held.get()) m->ShowPlainPanel(r->DoublePanel());
                });
            }
            RefreshStrip();
            break;
        case HalloweenRules::Window::Closed:
            PlayerDataManager::Save();
            RefreshStrip();
            break;
        case HalloweenRules::Window::Same: break;
    }
    HalloweenSides::CheckRank(row, time, day);
}

void HalloweenEvent::HudGuide(const HalloweenRow& row, CanvasMgr& mgr) {
    Interface* hud = Interface::getInstance();
    engine::Node* button = hud ? hud->eventButtons().Button(row.activity) : nullptr;
    const auto step = static_cast<size_t>(row.hudGuide);
    // The guide needs the button to point at, the parent whose space the position is in, and a row
    // in the guide list. If one is missing the step is skipped with a warning.
    if (!button || !mgr.PrefabParent || mgr.GuideData.List.size() <= step) {
        engine::Log::Warning(row.name, ": no HUD button or guide row ", row.hudGuide, "; the guide does not show");
        return;
    }
    GuideItemConfigs& guide = mgr.GuideData.List[step];
    // The entry is a reference into the shared list, so it is pointed at the button's present
    // place each time before it is shown.
    guide.PointAt(*button, *mgr.PrefabParent);
    mgr.ShowGuidePanel(row.hudGuide, guide);
}

int HalloweenEvent::PayEnd(const HalloweenRow& row) {
    const HalloweenRules::Payout payout = HalloweenRules::TakeEnd(row.Data());
    UtilTools& util = UtilTools::getInstance();
    if (!payout.pieces.empty()) util.GetRewardList(payout.pieces);
    if (payout.coins > 0) util.rewardRoutes.ChangeGold(payout.coins, true, false, false, true);
    // Saving follows both grants and comes before the reward panel, so quitting while that panel
    // is open does not undo the payout.
    PlayerDataManager::Save();
    if (!payout.pieces.empty() && util.rewardRoutes.ShowGetPiecePanel) util.rewardRoutes.ShowGetPiecePanel(payout.pieces, nullptr, 18);
    // The coins are already added by now; the amount is returned for the caller's use.
    return payout.coins;
}

void HalloweenEvent::Extended(const HalloweenRow& row, int now) {
    Analytics(row.Tag("2_" + std::to_string(row.Info().PriceId)));
    const int added = HalloweenRules::Extend(row.Data(), now, row.Info().End);
    // The hook is optional and receives what Extend returned; the save comes after it, so changes
    // it makes to the player's data are saved too.
    if (row.updateEnd) row.updateEnd(added);
    PlayerDataManager::Save();
}

void HalloweenEvent::ShowPanel(CanvasMgr& mgr, const HalloweenRow& row) { mgr.ShowPlainPanel(row.Panel()); }

void HalloweenEvent::RefreshCard(const HalloweenRow& row) {
    CheckerboardPanel* board = CheckerboardPanel::Find();
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!board || !mgr || !mgr->IsCheckerboardPanelStatus()) return;
    // The card is looked up by activity number, and both a missing card and one without an update
    // function are passed over.
    if (const BoardEventWidget* card = board->eventHooks.FindWidget(row.activity); card && card->update) card->update();
}

}  // namespace game

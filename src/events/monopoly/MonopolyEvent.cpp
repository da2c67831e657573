/*
 * Adds earned dice to the player's record, opens the board when its start flag is waiting, and
 * tells a showing board whether its role may be seen. The running check reads the stage held by
 * the top bar, so without that bar the event counts as stopped. The dice and start paths depend on
 * that check, while the status path only needs a showing board.
 */
#include "events/monopoly/MonopolyEvent.h"

#include <string>

#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "events/common/HudButtonGuide.h"
#include "events/monopoly/MonopolyPanel.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr float kHudGuideDelay = 0.2f;
constexpr const char* kGuidePanel = "GuidePanel";

}  // namespace

bool MonopolyEvent::IsRunning() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->MonopolyStage == ActivityStage::Ing;
}

bool MonopolyEvent::UpdateMonopolyData(int count) {
    if (!IsRunning()) return false;
    RecordOf(Player().MonopolyData).Sieve += count;
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    // The count is already stored, so a missing or hidden board strip skips the redraw and the
    // call still returns true.
    TaskMgr* strip = mgr && mgr->IsCheckerboardPanelStatus() ? TaskMgr::Find() : nullptr;
    if (strip) strip->MonopolyInit();
    return true;
}

void MonopolyEvent::CheckMonopoly(CanvasMgr& mgr) {
    MonopolyData& data = RecordOf(Player().MonopolyData);
    if (!IsRunning() || !data.IsStart) return;
    // Cleared before either branch, so a second check queues nothing; while the event is not
    // running the flag stays set for a later check.
    data.IsStart = false;
    if (!data.IsGuide) {
        const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
        return mgr.InsertBulletBox(kPanel, [held] {
            if (CanvasMgr* m = held.get()) m->ShowMonopolyPanel();
        });
    }
    if (PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(kActivityCode<Activity::Monopoly>);
    mgr.InsertBulletBox(kPanel, nullptr);
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    ExtendTools::SetTimeOut(&mgr, [held] {
        if (CanvasMgr* m = held.get()) ShowHudGuide(*m);
    }, kHudGuideDelay);
}

void MonopolyEvent::ShowHudGuide(CanvasMgr& mgr) { HudButtonGuide::Show(mgr, Id(Activity::Monopoly), kHudGuideStep); }

MonopolyPanel* MonopolyEvent::ShowingPanel(const CanvasMgr& mgr) {
    BasePanel* panel = mgr.GetPanel(kPanel);
    if (!panel || !panel->node()->activeInHierarchy()) return nullptr;
    return dynamic_cast<MonopolyPanel*>(panel);
}

bool MonopolyEvent::CoversBoard(const CanvasMgr& mgr) {
    if (mgr.GuidePanelStatus()) return true;
    const auto& shown = mgr.GetShowPanelList();
    // Entries whose panel is missing or inactive do not count. A guide panel covers the board
    // under any parent, another panel only under the node named kPanelParentName.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (*it == kPanel) continue;
        const BasePanel* panel = mgr.GetPanel(*it);
        if (!panel || !panel->node()->activeInHierarchy()) continue;
        const engine::Node* parent = panel->node()->parent();
        if (*it == kGuidePanel || (parent && parent->name() == CanvasMgr::kPanelParentName)) return true;
    }
    return false;
}

void MonopolyEvent::CheckMonopolyPanelStatus(const CanvasMgr& mgr) {
    if (MonopolyPanel* board = ShowingPanel(mgr)) board->SetRoleStatus(!CoversBoard(mgr));
}

}  // namespace game

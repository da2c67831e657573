/*
 * Puts the screen into plot mode, takes it out again, and forwards requests to the story overlay
 * and the hidden-object scene. Panels are looked up by name on every call, and the wrappers do
 * nothing when their panel is absent. The two openers run the continuation themselves when no
 * panel appears, so that the story does not stall. PlotPlayFinish serves both a real end and a
 * cut-short phase, and only the real end goes on to the mission's closing steps, chosen by item
 * id.
 */
#include "story/CanvasPlotMode.h"

#include "board/CheckerboardPanel.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "hud/Interface.h"
#include "story/MissionEditPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/EventPanelHooks.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

constexpr int kFirstMission = 6001;
constexpr int kFirstEventPlot = 8000;

// Runs `then` directly when there is no HUD, since otherwise the continuation would be lost with
// the animation.
void ShowAllZones(CanvasPlotMode::Callback then) {
    if (Interface* hud = Interface::getInstance()) return hud->ShowNodeAnimation(std::move(then), false);
    if (then) then();
}

}  // namespace

CanvasMgr* CanvasPlotMode::SceneCanvas() { return GameMgr::getInstance()->canvasMgr; }

MissionEditPanel* CanvasPlotMode::EditPanel() const { return dynamic_cast<MissionEditPanel*>(mgr_.GetPanel(kEditPanel)); }

void CanvasPlotMode::MissionBegin() const {
    if (!mgr_.IsCheckerboardPanelStatus()) return;
    if (auto* board = dynamic_cast<CheckerboardPanel*>(mgr_.GetPanel(CanvasMgr::kCheckerboardPanel))) board->ClosePanel();
}

void CanvasPlotMode::PlotPlayBegin() const {
    mgr_.IsPlot = true;
    if (Interface* hud = Interface::getInstance()) hud->HideNodeAnimation(nullptr);
}

// With `state` false only the plot's own screen elements are cleared and the overlay stays up,
// because the story still has phases to go. With true the overlay closes too and the mission's
// ending follows.
void CanvasPlotMode::PlotPlayFinish(bool state, int itemId) const {
    mgr_.IsPlot = false;
    if (mgr_.BlackDay) mgr_.BlackDay->SetActive(false);
    ClosePhotoPanel();
    CloseDialoguePanel();
    SetMissionEditPanelMaskStatus(false);
    if (!state) return;
    CloseMissionEditPanel();
    // Comes before MissionEndByItem, whose event branches take the top mask down again.
    if (Player().Level == kExpFlightLevel) mgr_.ShowTopMask();
    MissionEndByItem(itemId);
}

void CanvasPlotMode::MissionEndByItem(int itemId) const {
    CanvasMgr* mgr = &mgr_;
    switch (itemId) {
        // The first mission ends in the guide and returns here, so it reaches neither the event
        // hooks nor the experience flight.
        case kFirstMission:
            if (SoundManager* sound = SoundManager::getInstance()) {
                sound->setBGMResume();
                sound->CloseLoopSound("Rain");
            }
            ShowAllZones(nullptr);
            return mgr_.GuideInit();
        default: break;
    }
    // The collection events' intro and completion plots hand on to their events.
    const auto& plotEnds = EventPanelHooks::Installed().plotEnds;
    // Looked up before the range check below, so an event plot with an installed hook gets its
    // hand-over, while other ids from 8000 up just bring the HUD back.
    if (const auto found = plotEnds.find(itemId); found != plotEnds.end()) {
        mgr_.HideTopMask();
        if (found->second) found->second();
        return ShowAllZones(nullptr);
    }
    if (itemId >= kFirstEventPlot) {
        mgr_.HideTopMask();
        return ShowAllZones(nullptr);
    }
    // The mission's reward is due: the pop-up queue waits for it (ui/PopUpPump.h).
    if (auto* f = mgr->node()->GetComponent<RewardFlights>()) f->ExpDue();
    // Captures the manager and not `this`: this object is a short-lived view that can be gone by
    // the time the HUD animation calls back.
    auto flights = [mgr] {
        if (auto* f = mgr->node()->GetComponent<RewardFlights>()) f->ExpAnimation();
    };
    if (Interface* hud = Interface::getInstance()) return hud->ShowNodeAnimation(flights, true);
    flights();
}

void CanvasPlotMode::ClosePhotoPanel() const { mgr_.ClosePhotoPanel(); }

void CanvasPlotMode::CloseDialoguePanel() const {
    if (BasePanel* dialogue = mgr_.GetPanel("DialoguePanel")) dialogue->node()->SetActive(false);
}

void CanvasPlotMode::SetMissionEditPanelMaskStatus(bool status) const {
    if (MissionEditPanel* panel = EditPanel()) panel->SetMaskStatus(status);
}

void CanvasPlotMode::CloseMissionEditPanel() const {
    if (BasePanel* panel = mgr_.GetPanel(kEditPanel)) panel->node()->SetActive(false);
}

void CanvasPlotMode::DisplayissionEditPanel() const {
    if (BasePanel* panel = mgr_.GetPanel(kEditPanel)) panel->node()->SetActive(true);
}

void CanvasPlotMode::ShowMissionEditBlack(Callback call) const {
    if (MissionEditPanel* panel = EditPanel()) panel->Open(std::move(call));
}

void CanvasPlotMode::ShowMissionEditJump(bool state) const {
    if (MissionEditPanel* panel = EditPanel()) panel->SetJumpStatus(state);
}

bool CanvasPlotMode::MissionEditPanelStatus() const { return mgr_.IsPanelActive(kEditPanel); }

bool CanvasPlotMode::MissionEdidPanelAndGuidePanelStatus() const {
    return MissionEditPanelStatus() || mgr_.GuidePanelStatus();
}

// `call` is copied into the opener rather than moved, because it is needed again below when no
// panel is shown.
void CanvasPlotMode::ShowMissionEditPanel(int itemId, Callback call) const {
    BasePanel* shown = mgr_.ShowPanel(kEditPanel, [itemId, call](BasePanel* panel) {
        panel->Init({});
        if (auto* edit = dynamic_cast<MissionEditPanel*>(panel)) return edit->DataInit(itemId, call);
        engine::Log::Error("CanvasPlotMode: panel/MissionEditPanel is not the plot overlay; the story goes on");
        if (call) call();
    });
    // Without the overlay the story still runs, uncovered.
    if (!shown && call) call();
}

void CanvasPlotMode::ShowSeekPanel(int itemId, Callback call) const {
    // The scene runs `call` when it closes; without a scene panel the story still goes on.
    mgr_.ShowSeekPanel(itemId, call);
    if (mgr_.GetPanel(kSeekPanel)) return;
    engine::Log::Error("CanvasPlotMode: no hidden-object scene panel for ", itemId, "; the story goes on");
    if (call) call();
}

}  // namespace game

#include "events/peak/PeakModule.h"

#include <any>
#include <vector>

#include "board/BoardGuide.h"
#include "engine/Node.h"
#include "events/peak/PeakEvent.h"
#include "events/peak/PeakPanel.h"
#include "events/peak/PeakRegistry.h"
#include "events/peak/PeakRewardPanel.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventStage.h"
#include "hud/EventUpdaters.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/GuideClickTable.h"

namespace game {

namespace {

constexpr int kPeakInit = -1;  // the race's button among the top bar's widget steps

}  // namespace

void PeakModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        PeakRegistry::Register();
        AddRows();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void PeakModule::AddRows() {
    // The button opens the ranking, its join request first; it sets up at its place in the walk.
    EventButtonHandlers::Add({.handler = "OnClickedPeakBtn", .path = "Left/PeakBtn",
                              .open = [](Interface&, CanvasMgr& mgr) { PeakEvent::ShowPeakPanel(mgr); }});
    EventUpdaters::AddWidget(190, kPeakInit, [](Interface& hud, int time) { PeakEvent::PeakInit(hud, time); });
    GuideClickTable::AddPanelStep(87, PeakPanel::kName, "TwoGuideInit");
    GuideClickTable::Add(89, {.kind = GuideClick::Kind::Board, .name = "CheckerboardPanel", .operations = {"PeakItemGuideInit"}});
    // The runner opens the ranking as its button does: once the join has answered, or the own row
    // alone without a stored user id.
    EventOpeners::AddRunnerOpener(PeakPanel::kName, {[](CanvasMgr& m) { PeakEvent::ShowPeakPanel(m); }, true});
}

void PeakModule::ConnectInterface(Interface& hud) {
    InterfaceSeams& seams = hud.seams();
    const engine::Handle<Interface> held = hud.handle<Interface>();
    seams.pointsCounted = [] { PeakEvent::JoinPeak(); };
    seams.secondStep = [held](int time) {
        if (Interface* h = held.get()) PeakEvent::UpdatePeakTime(*h, time);
    };
    seams.expShown = [] { PeakEvent::CheckPeakOpen(); };
    // Past the last mission the mission button opens the race's start.
    seams.afterLastMission = [](CanvasMgr& mgr) { mgr.ShowPeakStartPanel(); };
}

void PeakModule::Connect(CanvasMgr& canvas) {
    EventOpeners& openers = canvas.eventOpeners();
    openers.SetStep(PeakPanel::kName, [](BasePanel& panel, const std::any& args) {
        const auto* list = std::any_cast<std::vector<WorldRankUser>>(&args);
        if (auto* ranking = dynamic_cast<PeakPanel*>(&panel); ranking && list) ranking->DataInit(*list);
    });
    openers.SetStep(PeakRewardPanel::kName, [](BasePanel& panel, const std::any& args) {
        const auto* result = std::any_cast<PeakRewardPanel::Result>(&args);
        if (auto* reward = dynamic_cast<PeakRewardPanel*>(&panel); reward && result) reward->DataInit(result->rank, result->count);
    });
    canvas.guideHooks().SetPanelOperation(PeakPanel::kName, "TwoGuideInit", [](BasePanel& panel) {
        if (auto* ranking = dynamic_cast<PeakPanel*>(&panel)) ranking->TwoGuideInit();
    });
    canvas.guideHooks().SetPanelOperation(CanvasMgr::kCheckerboardPanel, "PeakItemGuideInit", [](BasePanel& panel) {
        if (BoardGuide* guide = panel.node()->GetComponent<BoardGuide>()) guide->PeakItemGuideInit();
    });
}

}  // namespace game

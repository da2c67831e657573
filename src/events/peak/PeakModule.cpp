#include "events/peak/PeakModule.h"

#include <any>
#include <vector>

#include "events/peak/PeakEvent.h"
#include "events/peak/PeakPanel.h"
#include "events/peak/PeakRegistry.h"
#include "events/peak/PeakRewardPanel.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void PeakModule::Install(EventStage& stage) {
    stage.AtInstall(&PeakRegistry::Register);
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void PeakModule::ConnectInterface(Interface& hud) {
    InterfaceSeams& seams = hud.seams();
    const engine::Handle<Interface> held = hud.handle<Interface>();
    seams.joinPeak = [] { PeakEvent::JoinPeak(); };
    seams.peakInit = [held](int time) {
        if (Interface* h = held.get()) PeakEvent::PeakInit(*h, time);
    };
    seams.updatePeakTime = [held](int time) {
        if (Interface* h = held.get()) PeakEvent::UpdatePeakTime(*h, time);
    };
    seams.checkPeakOpen = [] { PeakEvent::CheckPeakOpen(); };
    seams.events.ShowPeakPanel = [] {
        if (CanvasMgr* mgr = CanvasMgr::getInstance()) PeakEvent::ShowPeakPanel(*mgr);
    };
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
}

}  // namespace game

#include "events/pushing/PushingModule.h"

#include "events/pushing/PushingPanel.h"
#include "events/pushing/PushingRegistry.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"

namespace game {

void PushingModule::Install(EventStage& stage) {
    stage.AtInstall([] { PushingRegistry::Register(); });
    stage.AtScene(&Connect);
}

void PushingModule::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(PushingPanel::kPanel, "RobotBeginMove", [](BasePanel& panel) {
        if (auto* duel = dynamic_cast<PushingPanel*>(&panel)) duel->RobotBeginMove();
    });
}

}  // namespace game

#include "events/balloon/BalloonModule.h"

#include <utility>

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/balloon/BalloonConfigs.h"
#include "events/balloon/BalloonEvent.h"
#include "events/balloon/BalloonPanel.h"
#include "events/balloon/BalloonRegistry.h"
#include "events/balloon/BalloonTaskItem.h"
#include "events/common/StripCardJoin.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void BalloonModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        BalloonRegistry::Register();
        InitialiserRows::Add(Id(Activity::Balloon), InitialiserRowOf(&EventSchedules::BalloonData, &PlayerData::BalloonData)
            .Required(2, &HalloweenInfo::PriceId));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void BalloonModule::ConnectRoutes() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    StripCardJoin::Join<BalloonTaskItem>("BalloonTaskItem", Id(Activity::Balloon));
}

void BalloonModule::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(BalloonEvent::kPanel, "TwoGuideInit", [](BasePanel& panel) {
        if (auto* wall = dynamic_cast<BalloonPanel*>(&panel)) wall->TwoGuideInit();
    });
}

void BalloonModule::ConnectInterface(Interface& hud) {
    auto& hooks = hud.seams().events.For(Id(Activity::Balloon));
    hooks.rows = [] { return BalloonEvent::Configs().Rows(); };
    hooks.progress = [](int spent) { BalloonEvent::UpdateBalloonProgressData(spent); };
}

}  // namespace game

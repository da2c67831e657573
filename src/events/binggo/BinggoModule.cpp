#include "events/binggo/BinggoModule.h"

#include <utility>

#include "core/Activity.h"
#include "board/CheckerboardPanel.h"
#include "board/PieceTapAction.h"
#include "board/TaskMgr.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/binggo/BinggoConfigs.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoRegistry.h"
#include "events/binggo/BinggoRules.h"
#include "events/binggo/BinggoTaskItem.h"
#include "events/common/StripCardJoin.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void BinggoModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        BinggoRegistry::Register();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void BinggoModule::ConnectRoutes() {
    UtilTools::getInstance().rewardRoutes.EventCounters[Id(Activity::Binggo)] = [](int value, bool isBuy) {
        BinggoEvent::UpdateBinggoBall(value, isBuy);
    };
    // The installed hooks outlive a scene, so the card joins them once.
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    PieceTapAction::InstalledHooks().For(Id(Activity::Binggo)).toolTap = [](int cost, engine::Vec3) {
        BinggoEvent::UpdateBinggoData(cost);
    };
    // The card sits on the strip beside the chest; it is made with the first strip and kept.
    StripCardJoin::Join<BinggoTaskItem>("BinggoTaskItem", Id(Activity::Binggo));
}

void BinggoModule::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(BinggoEvent::kPanel, "TwoGuideInit", [](BasePanel& panel) {
        if (auto* binggo = dynamic_cast<BinggoPanel*>(&panel)) binggo->TwoGuideInit();
    });
}

void BinggoModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(Id(Activity::Binggo));
    events.firstData = [] { BinggoEvent::UpdateBinggoCheckboardData(); };
    events.rows = [] { return BinggoEvent::Configs().Rows(); };
}

}  // namespace game

#include "events/fortune/FortuneModule.h"

#include <utility>

#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/UtilTools.h"
#include "events/common/StripCardJoin.h"
#include "events/fortune/FortuneConfigs.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortunePanel.h"
#include "events/fortune/FortuneRegistry.h"
#include "events/fortune/FortuneTaskItem.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void FortuneModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        FortuneRegistry::Register();
        InitialiserRows::Add(Id(Activity::Fortune), InitialiserRowOf(&EventSchedules::FortuneData, &PlayerData::FortuneData)
            .Prices(2, {1}));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void FortuneModule::ConnectRoutes() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    UtilTools::getInstance().eventFeeds.For(Id(Activity::Fortune)).order = [](int count) { FortuneEvent::UpdateFortuneData(count); };
    StripCardJoin::Join<FortuneTaskItem>("FortuneTaskItem", Id(Activity::Fortune));
    // The order cards' shot badge shows while the top bar's button does; other badges keep
    // whatever answer was installed before.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.shown = [before = strip.shown](const std::string& name) {
        if (name == FortuneEvent::kBadge) return FortuneEvent::IsShown();
        return before && before(name);
    };
}

void FortuneModule::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(FortuneEvent::kPanel, "ThreeGuideInit", [](BasePanel& panel) {
        if (auto* board = dynamic_cast<FortunePanel*>(&panel)) board->ThreeGuideInit();
    });
}

void FortuneModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::Fortune)).rows = [] { return FortuneEvent::Configs().Rows(); };
}

}  // namespace game

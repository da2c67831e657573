#include "events/draw/DrawModule.h"

#include <string>
#include <utility>

#include "board/TaskMgr.h"
#include "core/UtilTools.h"
#include "events/common/StripCardJoin.h"
#include "events/draw/DrawEvent.h"
#include "events/draw/DrawPanel.h"
#include "events/draw/DrawRegistry.h"
#include "events/draw/DrawTaskItem.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"

namespace game {

void DrawModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        DrawRegistry::Register();
        ConnectRoutes();
    });
    stage.AtScene(&Connect);
}

void DrawModule::ConnectRoutes() {
    EventFeeds::Add({.activity = DrawRules::kActivity, .place = 70,
                     .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.candy - 1; }});
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    UtilTools::getInstance().eventFeeds.For(DrawRules::kActivity).order = [](int count) { DrawEvent::UpdateDrawData(count); };
    StripCardJoin::Join<DrawTaskItem>(DrawEvent::kCard, DrawRules::kActivity);
    // Other events' badges keep whatever answer was installed before.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.shown = [before = strip.shown](const std::string& name) {
        if (name == DrawEvent::kBadge) return DrawEvent::IsShown();
        return before && before(name);
    };
}

void DrawModule::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(DrawEvent::kPanel, "TwoGuideInit", [](BasePanel& panel) {
        if (auto* draw = dynamic_cast<DrawPanel*>(&panel)) draw->TwoGuideInit();
    });
}

}  // namespace game

#include "events/draw/DrawModule.h"

#include <string>
#include <utility>

#include "board/BoardEventHooks.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/RewardDispatcher.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "core/data/PlayerData.h"
#include "events/common/GuideSteps.h"
#include "events/common/StripCardJoin.h"
#include "events/draw/DrawEvent.h"
#include "events/draw/DrawPanel.h"
#include "events/draw/DrawRegistry.h"
#include "events/draw/DrawTaskItem.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

const GuideStep<DrawPanel> kGuideSteps[] = {{106, "TwoGuideInit", &DrawPanel::TwoGuideInit}};

}  // namespace

void DrawModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        DrawRegistry::Register();
        AddRows();
        InitialiserRows::Add(Id(Activity::Draw), InitialiserRowOf(&EventSchedules::DrawData, &PlayerData::DrawData)
            .Prices(2, {2, 3}));
        ConnectRoutes();
    });
    stage.AtScene(&Connect);
    stage.AtDaily([](CanvasMgr&, DailyReset::Steps& steps) {
        steps.events[DrawRules::kActivity] = [] { RecordOf(Player().DrawData).VideoCount = 0; };
    });
}

void DrawModule::AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; it opens on the level alone and
    // closes once its last reward is paid.
    EventRules::Add({.activity = DrawRules::kActivity, .name = "Draw", .setUp = 230, .schedule = WindowOf<&EventSchedules::DrawData>,
                     .record = FlagsOf<&PlayerData::DrawData>, .startPopUp = {DrawEvent::kPanel, DrawEvent::kPanel},
                     .end = EndKind::Silent, .refresh = Refresh::Both, .opensBeforeStart = true,
                     .closed = [](PlayerData& p) { return RecordOf(p.DrawData).IsFinish; }});
    EventButtonHandlers::Add(
        {.handler = "OnClickedDrawBtn", .activity = DrawRules::kActivity, .open = OpenPanel<&CanvasMgr::ShowDrawPanel>});
    EventOpeners::Add({.panel = DrawEvent::kPanel, .fixed = true});
    EventOpeners::Add({.panel = DrawEvent::kPackPanel, .fixed = true});
    EventOpeners::AddJump(DrawRules::kActivity, [](CanvasMgr& m) { m.ShowDrawPanel(); });
    AddGuideSteps<DrawPanel>(DrawEvent::kPanel, kGuideSteps);
    BoardEventHooks::AddUpdater(DrawRules::kActivity);
    // The order cards' badge: one point less than the order's candy, below one none; the points
    // fly from the card's colour icon to the event's card as the order is handed in.
    TaskItemMgr::AddBadge({.node = DrawEvent::kBadge, .place = 60, .text = TaskItemMgr::Reads("+", &TaskItemInfoExcelItem::Candy, 1),
                           .handedIn = [](TaskMgr& strip, const engine::Node& badge, const TaskItemInfoExcelItem* order) {
                               const engine::Node* card = badge.parent();
                               if (order && card)
                                   TaskItemMgr::BadgeFlight(strip, card->Find("DrawIcon"), DrawRules::kActivity, order->Candy - 1);
                           }});
    // The colour points a reward pays go to the wheel's count.
    RewardDispatcher::AddCounter(CommodityType::Color, [](PlayerData& p) { return &RecordOf(p.DrawData).Count; });
    UtilTools::AddRewardIcon(CommodityType::Color, "icon/draw_icon");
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
    ConnectGuideSteps<DrawPanel>(canvas, DrawEvent::kPanel, kGuideSteps);
}

}  // namespace game

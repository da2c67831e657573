#include "events/fortune/FortuneModule.h"

#include <string>
#include <utility>

#include "board/BoardEventHooks.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/EventFeeds.h"
#include "core/InitialiserRows.h"
#include "core/RecordOf.h"
#include "core/RewardDispatcher.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/UtilTools.h"
#include "events/common/GuideSteps.h"
#include "events/common/StripCardJoin.h"
#include "events/fortune/FortuneConfigs.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortunePanel.h"
#include "events/fortune/FortuneRegistry.h"
#include "events/fortune/FortuneTaskItem.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/DailyReset.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

const GuideStep<FortunePanel> kGuideSteps[] = {{200, "ThreeGuideInit", &FortunePanel::ThreeGuideInit}};

// Its rows in the shared tables: the top bar's, its button's, its code jump, the tutorial's, the
// board's ticking widgets', the dice a reward pays.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; a done track's owed end comes at
    // the next start.
    EventRules::Add({.activity = Id(Activity::Fortune), .name = "Fortune", .setUp = 440,
                     .schedule = WindowOf<&EventSchedules::FortuneData>, .record = FlagsOf<&PlayerData::FortuneData>,
                     .startPopUp = {"FortuneStartPanel", "FortuneStartPanel", PanelArg::True}, .end = EndKind::Payout,
                     .endPopUp = {"FortuneStartPanel", "FortuneStartPanel", PanelArg::False}, .refresh = Refresh::Both,
                     .limitScope = LimitScope::Open, .progress = ProgressOf<&PlayerData::FortuneData, &FortuneData::Level>, .rows = Id(Activity::Fortune),
                     .endOnceDone = true});
    EventButtonHandlers::Add(
        {.handler = "OnClickedFortuneBtn", .activity = Id(Activity::Fortune), .open = OpenPanel<&CanvasMgr::ShowFortunePanel>});
    EventOpeners::AddJump(Id(Activity::Fortune), [](CanvasMgr& m) { m.ShowFortunePanel(); });
    AddGuideSteps<FortunePanel>(FortuneEvent::kPanel, kGuideSteps);
    BoardEventHooks::AddUpdater(Id(Activity::Fortune));
    RewardDispatcher::AddCounter(CommodityType::Fortune, [](PlayerData& p) { return &RecordOf(p.FortuneData).Count; });
    UtilTools::AddRewardIcon(CommodityType::Fortune, "icon/fortune_icon");
    // The order cards' badge shows the shots the order's candy buys; they fly to the event's card
    // as it is handed in.
    TaskItemMgr::AddBadge({.node = FortuneEvent::kBadge, .place = 130,
                           .text = TaskItemMgr::Reads("x", &TaskItemInfoExcelItem::Candy),
                           .handedIn = [](TaskMgr& strip, const engine::Node& badge, const TaskItemInfoExcelItem* order) {
                               if (order)
                                   TaskItemMgr::BadgeFlight(strip, &badge, Id(Activity::Fortune), order->Candy, FortuneEvent::kShotSprite);
                           }});
}

}  // namespace

void FortuneModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        FortuneRegistry::Register();
        InitialiserRows::Add(Id(Activity::Fortune), InitialiserRowOf(&EventSchedules::FortuneData, &PlayerData::FortuneData)
            .Prices(2, {1}));
        AddRows();
        ConnectRoutes();
    });
    stage.AtInstall([] {
        EventFeeds::Add({.activity = Id(Activity::Fortune), .place = 120,
                         .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.candy; }, .stripOnly = true});
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    // The shortage's diamond price starts again from its lowest each day.
    stage.AtDaily([](CanvasMgr&, DailyReset::Steps& steps) {
        steps.events[Id(Activity::Fortune)] = [] { FortuneEvent::Data().DiamondCount = 0; };
    });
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
    ConnectGuideSteps<FortunePanel>(canvas, FortuneEvent::kPanel, kGuideSteps);
}

void FortuneModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::Fortune)).rows = [] { return FortuneEvent::Configs().Rows(); };
}

}  // namespace game

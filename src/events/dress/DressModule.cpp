/*
 * Plugs the Dress event into the game's shared tables and hooks. Install only queues the work: the
 * rows and strip hooks wait for the install stage, while the top bar, the scene and the daily
 * reset have their own callbacks. Once connected, an order handed in reaches
 * DressHooks::UpdateDressData through the event feeds, and the top bar's button opens the map.
 */
#include "events/dress/DressModule.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/TaskMgr.h"
#include "board/TaskItemMgr.h"
#include "core/Activity.h"
#include "core/EventFeeds.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "events/common/StripCardJoin.h"
#include "events/dress/DressConfigs.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressMapStatus.h"
#include "events/dress/DressRegistry.h"
#include "events/dress/DressRules.h"
#include "events/dress/DressTaskItem.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {

void DressModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        DressRegistry::Register();
        InitialiserRows::Add(Id(Activity::Dress), InitialiserRowOf(&EventSchedules::DressData, &PlayerData::DressData)
            .Kept().NeverRunning().Prices(2, {1, 13, 9}));
        AddRows();
        ConnectRoutes();
    });
    stage.AtInstall([] {
        // The amount is 1 whatever the order holds, and the badge's x1 text in AddRows has to
        // agree with it.
        EventFeeds::Add({.activity = Id(Activity::Dress), .place = 150,
                         .amount = [](const EventFeeds::Amounts&, const PlayerData&) { return 1; }, .stripOnly = true});
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    stage.AtDaily(&AddDailySteps);
}

void DressModule::AddRows() {
    constexpr int kDress = DressRules::kActivity;
    // Its levels are its whole progress; its panels are in its own bundle.
    EventRules::Add({.activity = kDress, .name = "Dress", .setUp = 500, .schedule = WindowOf<&EventSchedules::DressData>,
                     .record = FlagsOf<&PlayerData::DressData>, .end = EndKind::Silent, .refresh = Refresh::Both,
                     .limitScope = LimitScope::Everything, .progress = ProgressOf<&PlayerData::DressData, &DressData::Level>,
                     .rows = kDress, .bundle = AssetBundleType::Dress});
    // The button passes None, so opening the map from the top bar leaves the house in progress
    // alone; Success and Fail make DressMapPanel::Init wipe it.
    EventButtonHandlers::Add({.handler = "OnClickedDressBtn", .activity = kDress,
                              .open = OpenPanel<&CanvasMgr::ShowDressMapPanel, DressMapStatus::None>});
    // The runner opens the map with any of its statuses; a number past them is the nearest one.
    EventOpeners::AddRunnerOpener("DressMapPanel", EventOpeners::NumberOpener([](CanvasMgr& m, int status) {
        // The bounds are those of DressMapStatus: -1 opens as None and 9 as Fail. A new status
        // would need the upper bound raised here and in DressMapPanel::Init.
        m.ShowDressMapPanel(static_cast<DressMapStatus>(std::clamp(status, 0, 2)));
    }));
    // Every order brings one piece of clothing.
    TaskItemMgr::AddBadge({.node = DressHooks::kBadge, .place = 160, .text = [](const TaskItemInfoExcelItem*) { return std::string("x1"); }});
}

void DressModule::AddDailySteps(CanvasMgr&, DailyReset::Steps& steps) {
    steps.events[DressRules::kActivity] = [] {
        std::vector<int>& video = RecordOf(Player().DressData).Video;
        // An older or empty record may hold fewer than four counts, so the list is filled up with
        // zeros first. Only the fourth count belongs to the day; DressPanel::Init clears the first
        // three when a house opens.
        if (video.size() < 4) video.resize(4, 0);
        video[3] = 0;
    };
}

void DressModule::ConnectRoutes() {
    // The installed hooks outlive a scene, so the card and the badge join them once.
    static bool joined = false;
    // The exchange returns the old value, so only the first call gets past this line. A second one
    // would join the card again and wrap the strip hook in another layer.
    if (std::exchange(joined, true)) return;
    StripCardJoin::Join<DressTaskItem>(DressHooks::kCard, DressRules::kActivity);
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    // The earlier hook is copied into the new one, which answers for the Dress badge and passes
    // other names on. With no earlier hook those names count as not shown.
    strip.shown = [before = strip.shown](const std::string& name) {
        if (name == DressHooks::kBadge) return DressHooks::IsShown();
        return before && before(name);
    };
}

void DressModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(DressRules::kActivity);
    events.rows = [] { return DressHooks::Configs().Rows(); };
    events.taskItem = [] {
        DressHooks::RefreshDisplay();
        DressHooks::RefreshProgress();
    };
}

void DressModule::Connect(CanvasMgr&) {
    // The handler is assigned rather than chained, so connecting again with a new scene replaces
    // it and an order is not counted twice.
    UtilTools::getInstance().eventFeeds.For(DressRules::kActivity).order = [](int count) { DressHooks::UpdateDressData(count); };
}

void CanvasMgr::ShowDressMapPanel(DressMapStatus value) { EventOpeners::Open(*this, "ShowDressMapPanel", value, nullptr); }

}  // namespace game

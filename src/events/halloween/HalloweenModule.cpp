#include "events/halloween/HalloweenModule.h"

#include <string>
#include <utility>

#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/UtilTools.h"
#include "events/common/CollectionTrack.h"
#include "events/common/StripCardJoin.h"
#include "events/halloween/HalloweenEvent.h"
#include "events/common/TeamRanking.h"
#include "events/halloween/HalloweenPanel.h"
#include "events/halloween/HalloweenProgressTaskItem.h"
#include "events/halloween/HalloweenRegistry.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenSides.h"
#include "events/halloween/HalloweenTaskItem.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventPanelHooks.h"

namespace game {
namespace {

// Their names in the panel manager's fixed list of pending checks.
const char* CheckName(const HalloweenRow& row) { return row.type == 0 ? "CheckHalloweenGuide" : "CheckThanksGiving"; }

}  // namespace

void HalloweenModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        HalloweenRegistry::Register();
        InitialiserRows::Add(Id(Activity::Halloween), InitialiserRowOf(&EventSchedules::HalloweenData, &PlayerData::HalloweenData)
            .Required(2, &HalloweenInfo::PriceId)
            .Carry(KeepLimitedIndex<HalloweenData>).After(ExtendedEnd<HalloweenInfo, HalloweenData>));
        InitialiserRows::Add(Id(Activity::ThanksGiving), InitialiserRowOf(&EventSchedules::ThanksgivingData, &PlayerData::ThanksGivingData)
            .Required(2, &HalloweenInfo::PriceId)
            .Carry(KeepLimitedIndex<HalloweenData>).After(ExtendedEnd<HalloweenInfo, HalloweenData>));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void HalloweenModule::ConnectRoutes() {
    // The installed hooks outlive a scene, so the badges join them once.
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    UtilTools& util = UtilTools::getInstance();
    for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r) {
        const HalloweenRow* row = *r;
        util.rewardRoutes.EventCounters[row->activity] = [row](int value, bool) { HalloweenEvent::UpdateCount(*row, value); };
        util.eventFeeds.For(row->activity).order = [row](int count) { HalloweenEvent::UpdateData(*row, count); };
        util.eventFeeds.For(row->activity).progress = [row](int count, engine::Vec3 at) {
            HalloweenSides::UpdateProgress(*row, count, at);
        };
        StripCardJoin::Join<HalloweenTaskItem>(row->name, row->activity, "prefab/" + row->TaskItem());
        StripCardJoin::Join<HalloweenProgressTaskItem>(row->ProgressCard(), row->activity, "prefab/" + row->ProgressCard(), false);
        StripCardJoin::Join<HalloweenRankTaskItem>(row->RankCard(), row->activity, "prefab/" + row->RankCard(), false);
        EventPanelHooks& panels = EventPanelHooks::Installed();
        panels.plotEnds[row->introPlot] = [row] {
            if (CanvasMgr* mgr = CanvasMgr::getInstance()) HalloweenEvent::HudGuide(*row, *mgr);
        };
        panels.plotEnds[row->completePlot] = [row] {
            if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowPlainPanel(row->completePanel);
        };
    }
    // The order cards' badges show while the event runs; other badges keep their answers.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.shown = [before = strip.shown](const std::string& name) {
        for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r)
            if (name == (*r)->Badge()) return HalloweenEvent::Runs(**r);
            else if (name == (*r)->DoubleMark()) return HalloweenEvent::Runs(**r) && (*r)->Data().IsDouble;
        return before && before(name);
    };
}

void HalloweenModule::ConnectInterface(Interface& hud) {
    for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r) {
        const HalloweenRow* row = *r;
        EventHooks::Handlers& events = hud.seams().events.For(row->activity);
        events.tick = [row](int time) { HalloweenEvent::DayChecks(*row, time); };
        events.rows = [row] { return CollectionTrack::Whole(CollectionTrack::Of(row->type)); };
        events.rankFinish = [row](int time, bool forced) { TeamRanking::CheckRankFinish(HalloweenSides::RankRow(*row), time, forced); };
    }
}

void HalloweenModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r) {
        const HalloweenRow* row = *r;
        canvas.SetPendingCheck(CheckName(*row), [held, row] {
            if (CanvasMgr* mgr = held.get()) HalloweenEvent::CheckGuide(*row, *mgr);
        });
        canvas.guideHooks().SetPanelOperation(row->Panel(), "GuideTwoInit", [](BasePanel& panel) {
            if (auto* main = dynamic_cast<HalloweenPanel*>(&panel)) main->GuideTwoInit();
        });
    }
}

}  // namespace game

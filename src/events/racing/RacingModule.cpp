#include "events/racing/RacingModule.h"

#include <string>
#include <tuple>
#include <utility>

#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/common/StripCardJoin.h"
#include "events/racing/RacingEvent.h"
#include "events/racing/RacingPanel.h"
#include "events/racing/RacingRegistry.h"
#include "events/racing/RacingSidePanels.h"
#include "events/racing/RacingTaskItem.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void RacingModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        RacingRegistry::Register();
        InitialiserRows::Add(Id(Activity::Racing), InitialiserRowOf(&EventSchedules::RacingData, &PlayerData::RacingData)
            .Fill(RewardItem<SeabedInfo>, 3));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void RacingModule::ConnectRoutes() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    StripCardJoin::Join<RacingTaskItem>(RacingEvent::kCard, Id(Activity::Racing));
    // The strip passes the backpack too; the card lights on the board's Normal pieces only.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.checkTask = [before = std::move(strip.checkTask)](TaskMgr& at, const std::map<int, int>& counts) {
        if (before) before(at, counts);
        RacingTaskItem* card = at.EventCard<RacingTaskItem>(RacingEvent::kCard);
        const CheckerboardPanel* board = at.board();
        if (card && board && RacingEvent::IsShown()) card->UpdateProgress(CheckerboardTasks::GetCheckerboardItemCount(*board));
    };
}

void RacingModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(Id(Activity::Racing));
    events.firstData = [] { RacingEvent::UpdateRacingData(); };
    events.taskItem = [] { RacingEvent::RefreshTaskItem(); };
}

void RacingModule::Connect(CanvasMgr& canvas) {
    GuideHooks& guide = canvas.guideHooks();
    using Step = void (RacingPanel::*)();
    for (const auto& entry : {std::pair<const char*, Step>{"TwoGuideInit", &RacingPanel::TwoGuideInit},
                              {"ThreeGuideInit", &RacingPanel::ThreeGuideInit},
                              {"FourGuideInit", &RacingPanel::FourGuideInit},
                              {"FiveGuideInit", &RacingPanel::FiveGuideInit}})
        guide.SetPanelOperation(RacingEvent::kPanel, entry.first, [step = entry.second](BasePanel& panel) {
            if (auto* road = dynamic_cast<RacingPanel*>(&panel)) (road->*step)();
        });
    canvas.eventOpeners().SetStep(RacingEvent::kRankingPanel, [](BasePanel& panel, const std::any& args) {
        const auto* rival = std::any_cast<std::tuple<int, std::string>>(&args);
        if (auto* ranking = dynamic_cast<RacingRankingPanel*>(&panel); ranking && rival)
            ranking->DataInit(std::get<0>(*rival), std::get<1>(*rival));
    });
}

}  // namespace game

#include "events/magic/MagicModule.h"

#include <any>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "core/InitialiserRows.h"
#include "events/common/StripCardJoin.h"
#include "events/magic/MagicEvent.h"
#include "events/magic/MagicPanel.h"
#include "events/magic/MagicRegistry.h"
#include "events/magic/MagicRewardPanel.h"
#include "events/magic/MagicTaskItem.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

bool MagicItems(FeierPassInfo& s, const EntryRead& e) {
    if (e.params.Count() > 4) s.List = {ItemAt(e, 3), ItemAt(e, 4)};
    return true;
}

}  // namespace

void MagicModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        MagicRegistry::Register();
        InitialiserRows::Add(Id(Activity::Magic), InitialiserRowOf(&EventSchedules::MagicData, &PlayerData::MagicData)
            .Price(2, &FeierPassInfo::PriceId, 3).Fill(MagicItems, 5));
        ConnectRoutes();
    });
    stage.AtScene(&Connect);
}

void MagicModule::ConnectRoutes() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    StripCardJoin::Join<MagicTaskItem>(MagicEvent::kCard, MagicRules::kActivity);
    // The strip passes the backpack too; the tip lights on the board's Normal pieces only.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.checkTask = [before = std::move(strip.checkTask)](TaskMgr& at, const std::map<int, int>& counts) {
        if (before) before(at, counts);
        const CheckerboardPanel* board = at.board();
        if (board && at.EventCard<MagicTaskItem>(MagicEvent::kCard) && MagicEvent::IsShown())
            board->CheckMagicCheckerboard(CheckerboardTasks::GetCheckerboardItemCount(*board));
    };
}

void MagicModule::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(MagicEvent::kPanel, "TwoGuideInit", [](BasePanel& panel) {
        if (auto* board = dynamic_cast<MagicPanel*>(&panel)) board->TwoGuideInit();
    });
    canvas.eventOpeners().SetStep(MagicEvent::kRewardPanel, [](BasePanel& panel, const std::any& args) {
        const auto* cell = std::any_cast<std::tuple<std::vector<CommodityItem>, int>>(&args);
        if (auto* reward = dynamic_cast<MagicRewardPanel*>(&panel); reward && cell) reward->DataInit(std::get<0>(*cell), std::get<1>(*cell));
    });
}

}  // namespace game

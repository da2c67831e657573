/*
 * Plugs the balloon event into the game's shared tables and hooks, so the top bar, board, rewards
 * and tutorial can reach it without knowing its classes. Install gives the stage three steps: the
 * tables and routes at install, the hud hooks once an Interface is handed over, and the guide
 * steps once a CanvasMgr is. The entries hold functions and member pointers rather than values, so
 * the record and levels are read when an entry is used.
 */
#include "events/balloon/BalloonModule.h"

#include <utility>

#include "board/BoardEventHooks.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/RecordOf.h"
#include "core/RewardDispatcher.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "events/balloon/BalloonConfigs.h"
#include "events/balloon/BalloonEvent.h"
#include "events/balloon/BalloonPanel.h"
#include "events/balloon/BalloonRegistry.h"
#include "events/balloon/BalloonTaskItem.h"
#include "events/common/GuideSteps.h"
#include "events/common/StripCardJoin.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

constexpr int kActivity = Id(BalloonRules::kActivity);

// Both AddRows and Connect read this table, so a step added here reaches the shared guide table
// and the canvas together.
const GuideStep<BalloonPanel> kGuideSteps[] = {{BalloonEvent::kPanelGuideStep, "TwoGuideInit", &BalloonPanel::TwoGuideInit}};

}  // namespace

void BalloonModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        BalloonRegistry::Register();
        AddRows();
        // Pairs the schedule's balloon entry with the player's balloon record, both named by
        // member pointer.
        InitialiserRows::Add(Id(Activity::Balloon), InitialiserRowOf(&EventSchedules::BalloonData, &PlayerData::BalloonData)
            .Required(2, &HalloweenInfo::PriceId));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void BalloonModule::AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; the event stays closed once the
    // last balloon row is popped.
    EventRules::Add({.activity = kActivity, .name = "Balloon", .setUp = 310, .schedule = WindowOf<&EventSchedules::BalloonData>,
                     .record = FlagsOf<&PlayerData::BalloonData>,
                     .startPopUp = {"BalloonStartPanel", "BalloonStartPanel", PanelArg::True},
                     .endPopUp = {"BalloonStartPanel", "BalloonStartPanel", PanelArg::False}, .limitScope = LimitScope::Open,
                     .progress = ProgressOf<&PlayerData::BalloonData, &BalloonData::Level>, .rows = kActivity});
    EventButtonHandlers::Add(
        {.handler = "OnClickedBalloonBtn", .activity = kActivity, .open = OpenPanel<&CanvasMgr::ShowBalloonPanel>});
    EventOpeners::AddJump(kActivity, [](CanvasMgr& m) { m.ShowBalloonPanel(); });
    AddGuideSteps<BalloonPanel>(BalloonEvent::kPanel, kGuideSteps);
    BoardEventHooks::AddUpdater(kActivity);
    // The darts a reward pays go to the wall's count.
    RewardDispatcher::AddCounter(CommodityType::Darts, [](PlayerData& p) { return &RecordOf(p.BalloonData).DartsCount; });
    UtilTools::AddRewardIcon(CommodityType::Darts, "icon/darts_icon");
}

// std::exchange returns the old flag while setting it: the first call sees false and joins, later
// calls see true and leave. The strip card is therefore joined once per process, however often
// fixtures call this.
void BalloonModule::ConnectRoutes() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    StripCardJoin::Join<BalloonTaskItem>("BalloonTaskItem", kActivity);
}

void BalloonModule::Connect(CanvasMgr& canvas) {
    ConnectGuideSteps<BalloonPanel>(canvas, BalloonEvent::kPanel, kGuideSteps);
}

// These hooks belong to the Interface passed in, so a new Interface needs this call again, unlike
// the one-time join in ConnectRoutes.
void BalloonModule::ConnectInterface(Interface& hud) {
    auto& hooks = hud.seams().events.For(kActivity);
    hooks.rows = [] { return BalloonEvent::Configs().Rows(); };
    hooks.energySpent = [](int spent) { BalloonEvent::UpdateBalloonProgressData(spent); };
}

}  // namespace game

/*
 * Plugs the Baby track into the game's shared tables and hooks. Install hands work to three
 * stages: at install the panels, table rows and routes are registered, at the HUD stage the top
 * bar learns how many babies there are, and at the scene stage the guide steps are connected to
 * the canvas. From then on a producer tap reaches BabyEvent::UpdateBabyData through the tap hook,
 * and setting up the task strip builds the card through CardInit.
 */
#include "events/races/baby/BabyModule.h"

#include <utility>

#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "board/PieceTapAction.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/RecordOf.h"
#include "core/RewardDispatcher.h"
#include "core/UtilTools.h"
#include "events/common/EventStripCard.h"
#include "events/common/GuideSteps.h"
#include "events/races/baby/BabyEvent.h"
#include "events/races/baby/BabyPanel.h"
#include "events/races/baby/BabyPickPanel.h"
#include "events/races/baby/BabySidePanels.h"
#include "events/races/baby/BabyTaskItem.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

// The card, with the producers' tokens flying to its icon.
void CardInit() {
    BabyTaskItem* card = EventStripCard::Make<BabyTaskItem>(BabyEvent::kCard, BabyRules::kActivity, true);
    CheckerboardPanel* board = CheckerboardPanel::Find();
    // Without a card or a board there is nothing to connect, and the widget's callbacks stay as
    // they were.
    if (!card || !board) return;
    BoardEventWidget& widget = board->eventHooks.Widget(BabyRules::kActivity);
    // The board's widget keeps the callbacks below, which may outlive the card. The handle lets
    // them notice that: the position falls back to the zero vector and the animation is skipped.
    const engine::Handle<BabyTaskItem> held = card->handle<BabyTaskItem>();
    widget.iconPosition = [held] {
        const BabyTaskItem* c = held.get();
        return c ? c->GetIconPosition() : engine::Vec3{};
    };
    widget.iconAnimation = [held] {
        if (BabyTaskItem* c = held.get()) c->IconAnimation();
    };
}

// Used twice, by AddRows for the shared table and by Connect for the canvas, so a step added here
// reaches both.
const GuideStep<BabyPanel> kGuideSteps[] = {
    {161, "GuideTwoInit", &BabyPanel::GuideTwoInit},
    {163, "GuideFourInit", &BabyPanel::GuideFourInit},
};

// Its rows in the shared tables: the top bar's, its button's, its code jump, the tutorial's, the
// board's ticking widgets', the bottles a reward pays.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order.
    EventRules::Add({.activity = Id(Activity::Baby), .name = "Baby", .setUp = 390, .schedule = WindowOf<&EventSchedules::BabyData>,
                     .record = FlagsOf<&PlayerData::BabyData>, .startPopUp = {"BabyStartPanel", "BabyStartPanel"},
                     .end = EndKind::Silent, .townGate = true, .limitScope = LimitScope::Open,
                     .progress = ProgressOf<&PlayerData::BabyData, &BabyData::Level>, .rows = Id(Activity::Baby)});
    EventButtonHandlers::Add(
        {.handler = "OnClickedBabyBtn", .activity = Id(Activity::Baby), .open = OpenPanel<&CanvasMgr::ShowBabyPanel>});
    EventOpeners::AddJump(Id(Activity::Baby), [](CanvasMgr& m) { m.ShowBabyPanel(); });
    AddGuideSteps<BabyPanel>(BabyPanel::kName, kGuideSteps);
    BoardEventHooks::AddUpdater(Id(Activity::Baby));
    // Points at the same Count that tapped producers raise, so tokens paid as a reward and tokens
    // dropped on the board land in one balance.
    RewardDispatcher::AddCounter(CommodityType::Baby, [](PlayerData& p) { return &RecordOf(p.BabyData).Count; });
    UtilTools::AddRewardIcon(CommodityType::Baby, "icon/baby_icon");
}

}  // namespace

// Nothing is registered in this call itself beyond the three callbacks; the stage runs each of
// them at its own time.
void BabyModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        PanelRegistry::RegisterPanel<BabyPanel>(BabyPanel::kName);
        InitialiserRows::Add(Id(Activity::Baby), InitialiserRowOf(&EventSchedules::BabyData, &PlayerData::BabyData)
            .Prices(2, {1, 13, 9, 3}));
        PanelRegistry::RegisterPanel<BabyPickPanel>(BabyPickPanel::kName);
        PanelRegistry::RegisterPanel<BabyStartPanel>(BabyStartPanel::kName);
        PanelRegistry::RegisterPanel<BabyHelpPanel>("BabyHelpPanel");
        PanelRegistry::RegisterPanel<BabyCollectPanel>("BabyCollectPanel");
        PanelRegistry::RegisterPanel<BabyCompletePanel>("BabyCompletePanel");
        PanelRegistry::RegisterComponent<BabyTaskItem>(BabyEvent::kCard);
        AddRows();
        ConnectRoutes();
    });
    // Given as a function, not a number, so the count is read from the configs when the top bar
    // asks for it.
    stage.AtHud([](Interface& hud) {
        // The top bar shows the track while a baby is left to raise.
        hud.seams().events.For(BabyRules::kActivity).rows = [] { return BabyEvent::Levels(); };
    });
    stage.AtScene(&Connect);
}

// Changes hooks that are shared by the whole game and not tied to one canvas, which is why it
// belongs to the install stage and Connect to the scene stage.
void BabyModule::ConnectRoutes() {
    static bool joined = false;
    // Joining twice would wrap widgetsInit around itself, and CardInit would then run twice for
    // each set-up of the strip.
    if (std::exchange(joined, true)) return;
    // The tap's first argument is not needed; only the position matters, as the place the token
    // flies from.
    PieceTapAction::InstalledHooks().For(BabyRules::kActivity).toolTap = [](int, engine::Vec3 position) {
        BabyEvent::UpdateBabyData(position);
    };
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    // The hook holds a single function, so the earlier one is captured and called first. Plain
    // assignment would drop the widgets other code had added to the strip.
    strip.widgetsInit = [before = strip.widgetsInit] {
        if (before) before();
        CardInit();
    };
}

// Takes the canvas as an argument and keeps nothing, so it can serve whichever canvas the scene
// stage passes in.
void BabyModule::Connect(CanvasMgr& canvas) {
    ConnectGuideSteps<BabyPanel>(canvas, BabyPanel::kName, kGuideSteps);
}

}  // namespace game

#include "events/races/baby/BabyModule.h"

#include <utility>

#include "board/CheckerboardPanel.h"
#include "board/PieceTapAction.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/common/EventStripCard.h"
#include "events/races/baby/BabyEvent.h"
#include "events/races/baby/BabyPanel.h"
#include "events/races/baby/BabyPickPanel.h"
#include "events/races/baby/BabySidePanels.h"
#include "events/races/baby/BabyTaskItem.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

// The card, with the producers' tokens flying to its icon.
void CardInit() {
    BabyTaskItem* card = EventStripCard::Make<BabyTaskItem>(BabyEvent::kCard, BabyRules::kActivity, true);
    CheckerboardPanel* board = CheckerboardPanel::Find();
    if (!card || !board) return;
    BoardEventWidget& widget = board->eventHooks.Widget(BabyRules::kActivity);
    const engine::Handle<BabyTaskItem> held = card->handle<BabyTaskItem>();
    widget.iconPosition = [held] {
        const BabyTaskItem* c = held.get();
        return c ? c->GetIconPosition() : engine::Vec3{};
    };
    widget.iconAnimation = [held] {
        if (BabyTaskItem* c = held.get()) c->IconAnimation();
    };
}

}  // namespace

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
        ConnectRoutes();
    });
    stage.AtHud([](Interface& hud) {
        // The top bar shows the track while a baby is left to raise.
        hud.seams().events.For(BabyRules::kActivity).rows = [] { return BabyEvent::Levels(); };
    });
    stage.AtScene(&Connect);
}

void BabyModule::ConnectRoutes() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    PieceTapAction::InstalledHooks().For(BabyRules::kActivity).toolTap = [](int, engine::Vec3 position) {
        BabyEvent::UpdateBabyData(position);
    };
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.widgetsInit = [before = strip.widgetsInit] {
        if (before) before();
        CardInit();
    };
}

void BabyModule::Connect(CanvasMgr& canvas) {
    GuideHooks& guide = canvas.guideHooks();
    guide.SetPanelOperation(BabyPanel::kName, "GuideTwoInit", [](BasePanel& panel) {
        if (auto* track = dynamic_cast<BabyPanel*>(&panel)) track->GuideTwoInit();
    });
    guide.SetPanelOperation(BabyPanel::kName, "GuideFourInit", [](BasePanel& panel) {
        if (auto* track = dynamic_cast<BabyPanel*>(&panel)) track->GuideFourInit();
    });
}

}  // namespace game

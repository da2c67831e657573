/*
 * Plugs the Binggo event into the tap hooks, the task strip, the reward route, the guide and the
 * HUD. A tap's cost and the balls from rewards flow into BinggoEvent, while the strip's set-up
 * creates the card and lets the board drive its time display. The process-wide hooks are chained,
 * so handlers set earlier still run first.
 */
#include "game/BinggoWiring.h"

#include <utility>

#include "board/CheckerboardPanel.h"
#include "board/PieceTapAction.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/binggo/BinggoConfigs.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoRules.h"
#include "events/binggo/BinggoTaskItem.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// The card sits on the strip beside the chest; it is made with the first strip and kept.
void StripCardInit() {
    TaskMgr* strip = TaskMgr::Find();
    engine::Node* holder = strip && strip->ContentSize ? strip->ContentSize : nullptr;
    if (!holder) return;
    // The lookup relies on the SetName below: a second run on the same holder finds the card by
    // that name and initialises it again instead of adding another.
    engine::Node* made = holder->Find("BinggoTaskItem");
    if (!made) made = engine::Resources::Instantiate(BinggoTaskItem::kPrefab, holder);
    auto* card = made ? made->GetComponent<BinggoTaskItem>() : nullptr;
    if (!card) {
        engine::Log::Error("BinggoWiring: no ", BinggoTaskItem::kPrefab, "; the strip shows no card");
        return;
    }
    made->SetName("BinggoTaskItem");
    card->Init();
    if (CheckerboardPanel* board = strip->board()) {
        // The board's hook may outlive the card, so it holds a handle and does nothing once the
        // card is gone.
        const engine::Handle<BinggoTaskItem> held = card->handle<BinggoTaskItem>();
        board->eventHooks.Widget(Id(Activity::Binggo)).update = [held] {
            if (BinggoTaskItem* c = held.get()) c->UpdateTime();
        };
    }
}

}  // namespace

void BinggoWiring::ConnectRoutes() {
    UtilTools::getInstance().rewardRoutes.UpdateBinggoBall = [](int value, bool isBuy) {
        BinggoEvent::UpdateBinggoBall(value, isBuy);
    };
    // The installed hooks outlive a scene, so the card joins them once.
    static bool joined = false;
    // The exchange returns the former value, so just the first call passes. Without it a second
    // call would wrap the hook made by the first, and one tap of cost 3 would reach
    // UpdateBinggoData twice.
    if (std::exchange(joined, true)) return;
    PieceTapHooks& tap = PieceTapAction::InstalledHooks();
    // The capture copies the present handler before the assignment replaces it; it may be empty,
    // hence the test.
    tap.toolTapEvents = [before = tap.toolTapEvents](int cost, engine::Vec3 position) {
        if (before) before(cost, position);
        BinggoEvent::UpdateBinggoData(cost);
    };
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.widgetsInit = [before = strip.widgetsInit] {
        if (before) before();
        StripCardInit();
    };
}

void BinggoWiring::Connect(CanvasMgr& canvas) {
    // The guide hands over a base panel, so the step is skipped if the panel is of another type.
    canvas.guideHooks().SetPanelOperation(BinggoEvent::kPanel, "TwoGuideInit", [](BasePanel& panel) {
        if (auto* binggo = dynamic_cast<BinggoPanel*>(&panel)) binggo->TwoGuideInit();
    });
}

void BinggoWiring::ConnectInterface(Interface& hud) {
    EventHooks& events = hud.seams().events;
    events.UpdateBinggoCheckboardData = [] { BinggoEvent::UpdateBinggoCheckboardData(); };
    events.BinggoRows = [] { return BinggoEvent::Configs().Rows(); };
}

}  // namespace game

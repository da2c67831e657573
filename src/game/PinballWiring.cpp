/*
 * Brings the pinball table into the board, the strip, the tutorial and the HUD through callbacks.
 * ConnectRoutes joins the process-wide hooks, Connect serves one canvas and ConnectInterface one
 * HUD. The strip's hook makes or finds the card, and the merge hook later looks that card up as
 * the target of the ball's flight.
 */
#include "game/PinballWiring.h"

#include <utility>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/MergeItemInfoExcelItem.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/pinball/PinballConfigs.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballRules.h"
#include "events/pinball/PinballTaskItem.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// StripCardInit both searches by this name and gives it to the card, so a later strip init finds
// the kept card instead of making a second.
constexpr const char* kCardName = "PinballTaskItem";

// The card sits on the strip beside the chest; it is made with the first strip and kept.
void StripCardInit() {
    TaskMgr* strip = TaskMgr::Find();
    engine::Node* holder = strip && strip->ContentSize ? strip->ContentSize : nullptr;
    if (!holder) return;
    engine::Node* made = holder->Find(kCardName);
    if (!made) made = engine::Resources::Instantiate(PinballTaskItem::kPrefab, holder);
    // A found card comes through here as well, so Init and the update hook below are redone at
    // each strip init.
    auto* card = made ? made->GetComponent<PinballTaskItem>() : nullptr;
    if (!card) {
        engine::Log::Error("PinballWiring: no ", PinballTaskItem::kPrefab, "; the strip shows no card");
        return;
    }
    made->SetName(kCardName);
    card->Init();
    if (CheckerboardPanel* board = strip->board()) {
        const engine::Handle<PinballTaskItem> held = card->handle<PinballTaskItem>();
        // The board's hook holds a handle, not a pointer, so an update after the card is gone does
        // nothing.
        board->eventHooks.Widget(Id(Activity::Pinball)).update = [held] {
            if (PinballTaskItem* c = held.get()) c->UpdateTime();
        };
    }
}

// A merge's ball flies from the merged piece to the card's ball icon.
void MergeBall(Piece& piece) {
    // The null test must come first, as the call reads MergeInfo. PinballEvent::MergeBall runs
    // before the strip and card are looked up, so a missing card costs only the flight.
    if (!piece.MergeInfo || !PinballEvent::MergeBall(piece.MergeInfo->ItemRandom)) return;
    TaskMgr* strip = TaskMgr::Find();
    const PinballTaskItem* card = PinballTaskItem::Find();
    if (!strip || !card || !card->Icon) return;
    strip->OxygenAnimation(strip->EffectPosition(piece.node()), strip->EffectPosition(card->Icon), PinballEvent::kBallSprite, 1);
}

}  // namespace

void PinballWiring::ConnectRoutes() {
    // The installed hooks outlive a scene, so the table joins them once.
    static bool joined = false;
    // exchange returns the old value: false on the first call, which goes on, and true afterwards,
    // which returns. Without it a second call would wrap the hooks again and MergeBall would run
    // twice for one merge.
    if (std::exchange(joined, true)) return;
    CheckerboardHooks& board = CheckerboardPanel::InstalledHooks();
    board.levelUpEvents = [before = board.levelUpEvents](Piece& piece) {
        if (before) before(piece);
        MergeBall(piece);
    };
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.widgetsInit = [before = strip.widgetsInit] {
        if (before) before();
        StripCardInit();
    };
}

void PinballWiring::Connect(CanvasMgr& canvas) {
    GuideHooks& guide = canvas.guideHooks();
    guide.SetPanelOperation(PinballEvent::kPanel, "TwoGuideInit", [](BasePanel& panel) {
        if (auto* table = dynamic_cast<PinballPanel*>(&panel)) table->TwoGuideInit();
    });
    guide.SetPanelOperation(PinballEvent::kPanel, "FourGuideInit", [](BasePanel& panel) {
        if (auto* table = dynamic_cast<PinballPanel*>(&panel)) table->FourGuideInit();
    });
}

void PinballWiring::ConnectInterface(Interface& hud) {
    hud.seams().events.PinballRows = [] { return PinballEvent::Configs().Rows(); };
}

}  // namespace game

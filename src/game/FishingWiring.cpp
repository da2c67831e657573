/*
 * Turns a producer tap on the main board into possible drops for the Fishing and Treasuremap
 * events. The tap hook calls ProducerOutput, which lets each running event's rules update its
 * record and name an item, and Dropped then shows the result on the card and the board. Connect
 * also adds the Treasuremap pending check and the Fishing guide step.
 */
#include "game/FishingWiring.h"

#include "board/CheckerboardPanel.h"
#include "board/PieceTapAction.h"
#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Random.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_boards/fishing/FishingRules.h"
#include "events/pass_boards/treasuremap/TreasuremapPanel.h"
#include "events/pass_boards/treasuremap/TreasuremapRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Without a HUD no event counts as running, so taps yield no drops.
bool Running(int activity) {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(activity);
}

// A drop reached the event's chest: its card counts it and the item flies there.
void Dropped(int activity, int item, engine::Vec3 position, const GameDataMgr& tables) {
    // The card comes before the board test, so its progress is right even when there is no board
    // or item row for the flight.
    if (PassTaskItem* card = PassTaskItem::Find(activity)) card->UpdateProgress();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(item);
    if (!board || !row) return;
    // Whatever is not Fishing flies as Treasuremap; a third event would need its own branch here.
    if (activity == Id(Activity::Fishing)) board->FishingAnimation(position, row->Icon);
    else board->TreasuremapAnimation(position, row->Icon);
}

// The two events are tested one after the other, not as alternatives: with both running, one tap
// can give a drop for each.
void ProducerOutput(const CanvasMgr* mgr, engine::Vec3 position) {
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    if (!tables) return;
    const bool boost = Player().IsOutputLevelIncreased;
    if (Running(Id(Activity::Fishing))) {
        // Passed as a function, so the weighted draw happens when the rules call it.
        const auto pick = [] { return UtilTools::WeightCalculation(std::span<const int>(FishingRules::kDropWeights)); };
        // Item 0 means no drop. The record is already updated when Dropped runs, which the card's
        // refresh depends on.
        if (const int item = FishingRules::UpdateFishingData(RecordOf(Player().FishingData), *tables, true, boost,
                                                             engine::Random::Value(), pick))
            Dropped(Id(Activity::Fishing), item, position, *tables);
    }
    if (Running(Id(Activity::Treasuremap))) {
        // Drawn in [0, 1): a draw of exactly 1 is drawn again.
        float r = engine::Random::Value();
        while (r >= 1) r = engine::Random::Value();
        if (const int item = TreasuremapRules::UpdateTreasuremapData(RecordOf(Player().TreasuremapData), *tables, true,
                                                                     boost, r))
            Dropped(Id(Activity::Treasuremap), item, position, *tables);
    }
}

}  // namespace

void FishingWiring::Connect(CanvasMgr& canvas) {
    // The tap hook is process-wide and can outlive this canvas. Once the manager is gone the
    // handle gives null, and ProducerOutput returns before touching any record.
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    PieceTapHooks& tap = PieceTapAction::InstalledHooks();
    // Each Connect adds a layer around the present handler, so call it once per manager: two
    // layers with a live manager would draw twice for one tap.
    tap.toolTapEvents = [before = tap.toolTapEvents, held](int cost, engine::Vec3 position) {
        if (before) before(cost, position);
        ProducerOutput(held.get(), position);
    };
    canvas.SetPendingCheck("CheckTreasuremap", [held] {
        if (CanvasMgr* mgr = held.get()) TreasuremapPanel::CheckTreasuremap(*mgr);
    });
    canvas.guideHooks().SetPanelOperation("FishingPanel", "FourGuideInit", [](BasePanel& panel) {
        if (auto* board = dynamic_cast<FishingPanel*>(&panel)) board->FourGuideInit();
    });
}

}  // namespace game

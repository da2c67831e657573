/*
 * Turns a tapped currency piece into a payment: Payout picks a callback by chain, and Collect
 * hands it to the reward flight or runs it directly.
 */
#include "events/pass_boards/engine/PassPieceCoins.h"
#include "core/Activity.h"

#include <functional>

#include "core/UtilTools.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "events/pass_boards/engine/PassBoardPanel.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "ui/CanvasMgr.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

constexpr int kSailboat = Id(Activity::Sailboat);  // coins collected on a pass board feed the race

// An empty function means that the chain pays nothing. The amount is captured by value and no
// callback refers to the piece, which CollectCoin removes right after Collect.
std::function<void()> Payout(int chain, int amount) {
    UtilTools& util = UtilTools::getInstance();
    switch (chain) {
        case PassPieceCoins::kGold:
            return [&util, amount] {
                PassBoardPanel::PlaySound("MergeCollectCoins");
                if (util.rewardRoutes.ChangeGold) util.rewardRoutes.ChangeGold(amount, true, false, false, false);
                // The race receives the same amount as the gold, even when no ChangeGold route is
                // set.
                if (const auto& race = util.eventFeeds.Of(kSailboat).order) race(amount);
            };
        case PassPieceCoins::kGem:
            return [&util, amount] {
                PassBoardPanel::PlaySound("MergeCollectDiamond");
                if (util.rewardRoutes.ChangeDiamond) util.rewardRoutes.ChangeDiamond(amount, false);
            };
        case PassPieceCoins::kEnergy:
            return [&util, amount] {
                PassBoardPanel::PlaySound("MergeCollectEnergy");
                if (util.rewardRoutes.ChangeEnergy) util.rewardRoutes.ChangeEnergy(amount, true, false);
            };
        default: return nullptr;
    }
}

RewardFlights* Flights() {
    return engine::FindInWorld<RewardFlights>();
}

}  // namespace

void PassPieceCoins::Collect(const PassPiece& piece) {
    if (!piece.MergeInfo) return;
    const int chain = piece.MergeInfo->MergeType;
    const std::function<void()> pay = Payout(chain, piece.MergeInfo->ShopCoin);
    // Stops before any flight, so a chain without a payout shows no icons either.
    if (!pay) return;
    RewardFlights* flights = Flights();
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    // Without the flight layer or the canvas there is nothing to animate, but the player must
    // still be paid.
    if (!flights || !mgr) {
        pay();
        return;
    }
    flights->IconBezier(mgr->PrefabSpacePosition(piece.node()), chain, piece.MergeInfo->ShopCoin, pay, 0, nullptr);
}

}  // namespace game

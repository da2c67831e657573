#pragma once

#include <vector>

#include "core/Activity.h"
#include "core/ChallengeConfigs.h"
#include "core/CommodityItem.h"
#include "core/data/ChallengeData.h"

namespace game {

// The Challenge track's rules over its record and one level of its configuration: the tiers
// reached, the red dot, the rows' order and the end payout.
class ChallengeRules {
public:
    static constexpr int kActivity = Id(Activity::Challenge);

    // A row's state; the number is its group in the panel's order.
    enum class TierState { Receivable = 0, InProgress = 1, Received = 2 };

    // The level's row; null when the configuration has none (logged by the caller).
    static const ChallengeItemConfigs* Row(const ChallengeConfigs& configs, const ChallengeData& data);
    static int Tiers(const ChallengeItemConfigs& row);
    // The tier's point target and reward: the first item of its entries (none when empty).
    static const CommodityItem* Target(const ChallengeItemConfigs& row, int tier);
    static const CommodityItem* Reward(const ChallengeItemConfigs& row, int tier);

    static bool Reached(const ChallengeItemConfigs& row, const ChallengeData& data, int tier);
    static bool Received(const ChallengeData& data, int tier);
    static TierState State(const ChallengeItemConfigs& row, const ChallengeData& data, int tier);
    // The red dot: tiers reached and not received, paid or not.
    static int Tip(const ChallengeItemConfigs& row, const ChallengeData& data);
    // Whether the points have reached the last tier's target.
    static bool Complete(const ChallengeItemConfigs& row, const ChallengeData& data);
    // Sum of the counts of every tier's reward.
    static int TotalReward(const ChallengeItemConfigs& row);

    // The new position of each row: receivable first, then in progress, then received, each
    // group in its earlier order.
    static std::vector<int> Order(const std::vector<TierState>& states);

    // The tiers the end pays: reached and not received, in order.
    static std::vector<int> Owed(const ChallengeItemConfigs& row, const ChallengeData& data);
    // Their rewards, entries of one item summed into one.
    static std::vector<CommodityItem> EndList(const ChallengeItemConfigs& row, const ChallengeData& data);
};

}  // namespace game

/*
 * Works out what the track shows and pays from a record and one level's row, changing neither.
 * Reached compares the points with a tier's target, Received looks the tier up in the record, and
 * State joins the two. The red dot and the end payout both build on State, so they agree on which
 * tiers are open. Tiers count from zero.
 */
#include "events/challenge/ChallengeRules.h"

#include <algorithm>

#include "ui/ActivityRewardPanel.h"

namespace game {
namespace {

// Null for a tier outside the list or an entry without items. The pointer leads into the
// configuration and lives only as long as it does.
const CommodityItem* First(const std::vector<ChallengeItemData>& entries, int tier) {
    if (tier < 0 || tier >= static_cast<int>(entries.size())) return nullptr;
    const auto& items = entries[static_cast<size_t>(tier)].Items;
    return items.empty() ? nullptr : &items.front();
}

}  // namespace

const ChallengeItemConfigs* ChallengeRules::Row(const ChallengeConfigs& configs, const ChallengeData& data) {
    if (data.Level < 0 || data.Level >= static_cast<int>(configs.List.size())) return nullptr;
    return &configs.List[static_cast<size_t>(data.Level)];
}

// A tier needs a target and a reward; a level whose lists differ in length stops at the shorter.
int ChallengeRules::Tiers(const ChallengeItemConfigs& row) {
    return static_cast<int>(std::min(row.Target.size(), row.Reward.size()));
}

const CommodityItem* ChallengeRules::Target(const ChallengeItemConfigs& row, int tier) { return First(row.Target, tier); }

const CommodityItem* ChallengeRules::Reward(const ChallengeItemConfigs& row, int tier) { return First(row.Reward, tier); }

bool ChallengeRules::Reached(const ChallengeItemConfigs& row, const ChallengeData& data, int tier) {
    const CommodityItem* target = Target(row, tier);
    // Points are a running total and are not used up by a tier: 120 reaches targets of 50 and 100,
    // but not 150.
    return target && data.Count >= target->Count;
}

bool ChallengeRules::Received(const ChallengeData& data, int tier) {
    return std::find(data.Get.begin(), data.Get.end(), tier) != data.Get.end();
}

ChallengeRules::TierState ChallengeRules::State(const ChallengeItemConfigs& row, const ChallengeData& data, int tier) {
    // Reached is tested first, so a tier listed in Get whose target is not met still counts as in
    // progress.
    if (!Reached(row, data, tier)) return TierState::InProgress;
    return Received(data, tier) ? TierState::Received : TierState::Receivable;
}

int ChallengeRules::Tip(const ChallengeItemConfigs& row, const ChallengeData& data) {
    int num = 0;
    for (int i = 0; i < Tiers(row); ++i) num += State(row, data, i) == TierState::Receivable ? 1 : 0;
    return num;
}

bool ChallengeRules::Complete(const ChallengeItemConfigs& row, const ChallengeData& data) {
    // Looks at the last tier alone, which speaks for the whole track only while targets rise from
    // tier to tier.
    return Tiers(row) > 0 && Reached(row, data, Tiers(row) - 1);
}

int ChallengeRules::TotalReward(const ChallengeItemConfigs& row) {
    int sum = 0;
    for (int i = 0; i < Tiers(row); ++i)
        if (const CommodityItem* reward = Reward(row, i)) sum += reward->Count;
    return sum;
}

std::vector<int> ChallengeRules::Order(const std::vector<TierState>& states) {
    int groups[3] = {0, 0, 0};
    for (const TierState s : states) ++groups[static_cast<int>(s)];
    // Each group starts where the one before it ends. In progress, receivable, received,
    // receivable gives groups 2, 1, 1, starts 0, 2, 3 and positions 2, 0, 3, 1.
    int next[3] = {0, groups[0], groups[0] + groups[1]};
    std::vector<int> positions;
    positions.reserve(states.size());
    for (const TierState s : states) positions.push_back(next[static_cast<int>(s)]++);
    return positions;
}

// IsPay is not looked at, so the caller decides whether an unpaid track may collect.
std::vector<int> ChallengeRules::Owed(const ChallengeItemConfigs& row, const ChallengeData& data) {
    std::vector<int> owed;
    for (int i = 0; i < Tiers(row); ++i)
        if (State(row, data, i) == TierState::Receivable && Reward(row, i)) owed.push_back(i);
    return owed;
}

std::vector<CommodityItem> ChallengeRules::EndList(const ChallengeItemConfigs& row, const ChallengeData& data) {
    std::vector<CommodityItem> list;
    for (const int tier : Owed(row, data)) list.push_back(*Reward(row, tier));
    return ActivityRewardPanel::Merge(list);
}

}  // namespace game

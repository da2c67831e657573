/*
 * Holds the contest's arithmetic apart from clock, save and screen: callers pass in the time, the
 * rows and the random source, and save the changed SportsData themselves. StartRun, CompleteOrder
 * and Restart move a run along. None of them touches StartTime, so a restart doesn't reset the
 * time the reward is measured by.
 */
#include "events/sports/SportsRules.h"

#include <algorithm>
#include <array>

#include "core/PKTaskItemInfoExcelItem.h"
#include "core/data/SportsData.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr std::array<int, SportsRules::kContestants> kBaseX = {0, -30, 30, -60, 60, -90, 90, -60, 60, -30, 30, 0};
// The lower bound is included and the upper is not: one order leaves 95 to 97 players, six leave
// 15 to 34.
constexpr std::array<int, SportsRules::kOrders> kPeopleMin = {95, 85, 75, 56, 36, 15};
constexpr std::array<int, SportsRules::kOrders> kPeopleMax = {98, 94, 84, 74, 55, 35};
constexpr int kFastest = 3600;
constexpr int kFast = 21600;

// Guards against a source that strays: 10 for the range 0 to 10 becomes 9. An empty range gives
// min without asking the source.
int Clamped(const SportsRules::Pick& pick, int min, int maxExclusive) {
    return maxExclusive <= min ? min : std::clamp(pick(min, maxExclusive), min, maxExclusive - 1);
}

}  // namespace

int SportsRules::Band(int playerLevel) {
    if (playerLevel >= 5 && playerLevel <= 8) return 5;
    if (playerLevel >= 9 && playerLevel <= 12) return 9;
    if (playerLevel >= 13 && playerLevel <= 17) return 13;
    if (playerLevel >= 18 && playerLevel <= 29) return 18;
    return 30;
}

std::vector<int> SportsRules::DrawTaskIds(const std::vector<PKTaskItemInfoExcelItem>& rows, int playerLevel, const Pick& pick) {
    const int band = Band(playerLevel);
    std::vector<int> candidates;
    for (const PKTaskItemInfoExcelItem& row : rows)
        if (row.Level == band) candidates.push_back(row.Id);
    std::vector<int> ids;
    if (candidates.empty()) {
        engine::Log::Error("Sports: no PK order in band ", band, "; the run has no orders");
        return ids;
    }
    if (static_cast<int>(candidates.size()) < kOrders)
        engine::Log::Warning("Sports: band ", band, " holds ", candidates.size(), " PK orders for ", kOrders, "; some repeat");
    const std::vector<int> all = candidates;
    for (int i = 0; i < kOrders; ++i) {
        // Refilled only when every row has been used: with four rows, the first four orders all
        // differ and the last two are drawn from the full set again.
        if (candidates.empty()) candidates = all;
        const int at = Clamped(pick, 0, static_cast<int>(candidates.size()));
        ids.push_back(candidates[static_cast<size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return ids;
}

std::vector<SportsItemData> SportsRules::DrawContestants(int ownFrame, int ownHead, int frames, int heads, const Pick& pick) {
    std::vector<SportsItemData> items(kContestants);
    items[0].Frame = ownFrame;
    items[0].Head = ownHead;
    for (size_t i = 1; i < items.size(); ++i) {
        SportsItemData& rival = items[i];
        rival.Frame = Clamped(pick, 0, std::max(frames, 1));
        rival.Head = Clamped(pick, 0, std::max(heads, 1));
        const int c = Clamped(pick, 0, 10);
        // The side is a coin toss.
        const int sign = Clamped(pick, 0, 2) == 0 ? 1 : -1;
        // The shift is 0 to 9 either way, so a base of 30 ends between 21 and 39.
        rival.ix = kBaseX[i] + c * sign;
        // Each rival has its own band 8 high, from 0 to 7 for entry 1 up to 80 to 87 for entry 11,
        // so two never share a height.
        rival.iy = 8 * (static_cast<int>(i) - 1) + Clamped(pick, 0, 8);
    }
    return items;
}

int SportsRules::DrawPeople(int level, const Pick& pick) {
    if (level < 1 || level > kOrders) {
        engine::Log::Warning("Sports: no field size for level ", level, "; the whole field stays");
        return kField;
    }
    const size_t at = static_cast<size_t>(level - 1);
    return Clamped(pick, kPeopleMin[at], kPeopleMax[at]);
}

// Both limits are inclusive: 3600 still gives 3 pieces, 3601 to 21600 give 2, and 21601 gives 1.
int SportsRules::RewardCount(int elapsed) { return elapsed <= kFastest ? 3 : elapsed <= kFast ? 2 : 1; }

void SportsRules::StartRun(SportsData& data, std::vector<SportsItemData> items, int now) {
    data.Items = std::move(items);
    data.Status = SportsStatus::Ing;
    data.Time = now + kOrderTime;
}

// Leaves the deadline alone; StartRun sets a new one when the line-up opens.
void SportsRules::Restart(SportsData& data, std::vector<int> taskIds) {
    data.Status = SportsStatus::Again;
    data.Level = 0;
    data.Items.clear();
    data.People = kField;
    data.TaskId = std::move(taskIds);
}

void SportsRules::CompleteOrder(SportsData& data, int now, int people) {
    data.Level += 1;
    data.Time = now + kOrderTime;
    data.People = people;
}

std::vector<bool> SportsRules::Ticks(const std::vector<int>& targets, const std::map<int, int>& counts) {
    std::vector<bool> ticks;
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto held = counts.find(targets[i]);
        // Pieces already claimed by earlier targets: targets 7, 7 with one piece held give true,
        // then false.
        const int earlier = static_cast<int>(std::count(targets.begin(), targets.begin() + static_cast<long>(i), targets[i]));
        ticks.push_back(held != counts.end() && held->second - earlier > 0);
    }
    return ticks;
}

}  // namespace game

/*
 * Works out the event's outcomes without drawing or saving: callers pass in the record, configs or
 * touch positions and apply the result. Enter, ClearHouse, FinishHouse and AddTokens may change
 * the record they are given; the other methods only calculate. The countdown value doubles as the
 * sign that a house has been started.
 */
#include "events/dress/DressRules.h"

#include <algorithm>
#include <cmath>

#include "core/ConfigMgr.h"
#include "core/data/DressData.h"
#include "events/dress/DressConfigs.h"

namespace game {
namespace {

bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

const DressItemConfigs* DressRules::CurrentRow(const DressConfigs& configs, int level) {
    for (const DressItemConfigs& row : configs.List)
        if (row.Index == level) return &row;
    // Past the last house this still gives a row, which is why Enter compares the level with
    // Rows() itself.
    return configs.List.empty() ? nullptr : &configs.List.back();
}

const DressItemConfigs* DressRules::RewardRow(const DressConfigs& configs, int level) {
    for (const DressItemConfigs& row : configs.List)
        if (row.Index + 1 == level) return &row;
    return nullptr;
}

// There is no separate flag: a house counts as started once the countdown differs from its full
// value, so ClearHouse ends it by writing the full value back.
bool DressRules::InProgress(const DressData& data) { return data.DowncountTime != ConfigMgr::DressDowncountTime; }

DressRules::Entry DressRules::Enter(DressData& data, const DressConfigs& configs, int item) {
    if (item != data.Level || data.Level >= configs.Rows()) return Entry::Refused;
    // Tested before the cost, so going back to a started house is not charged again.
    if (InProgress(data)) return Entry::Free;
    const DressItemConfigs* row = CurrentRow(configs, data.Level);
    const int cost = row ? row->Count : 0;
    if (data.Count < cost) return Entry::Short;
    data.Count -= cost;
    return Entry::Paid;
}

std::vector<int> DressRules::Candidates(int slots, const std::vector<int>& taken) {
    const int drawn = static_cast<int>(taken.size());
    const int group = kGroup * (drawn / kGroup);
    std::vector<int> free;
    for (int s = group + 1; s <= std::min(slots, group + kGroup); ++s)
        if (!Has(taken, s)) free.push_back(s);
    if (!free.empty()) return free;
    // Reached when the current group has nothing free. With 12 slots and ten taken, 11 and 12
    // among them, the group 11 to 20 is used up and the two slots left in 1 to 10 are returned.
    for (int s = 1; s <= std::min(slots, group + kGroup - 1); ++s)
        if (!Has(taken, s)) free.push_back(s);
    return free;
}

std::optional<int> DressRules::NextGood(int slots, const std::vector<int>& taken, const std::function<int(int)>& pick) {
    const std::vector<int> free = Candidates(slots, taken);
    if (free.empty()) return std::nullopt;
    constexpr int kInOrder = 3;
    // Without `pick` the lowest free slot is given; otherwise its answer is clamped, so a draw out
    // of range still lands on a free slot.
    if (static_cast<int>(taken.size()) < kInOrder || !pick) return free.front();
    const int n = static_cast<int>(free.size());
    return free[static_cast<size_t>(std::clamp(pick(n), 0, n - 1))];
}

bool DressRules::Coincides(engine::Vec2 offset) {
    return std::fabs(offset.x) + std::fabs(offset.y) <= ConfigMgr::DressCoincideCount;
}

bool DressRules::PrerequisitesPlaced(const std::vector<int>& parents, const std::vector<int>& placed) {
    return std::all_of(parents.begin(), parents.end(), [&](int s) { return Has(placed, s); });
}

float DressRules::PinchScale(float scale, engine::Vec2 a0, engine::Vec2 b0, engine::Vec2 a, engine::Vec2 b) {
    const float before = Distance(a0, b0);
    if (!(before > 0)) return scale;
    // Adds twice the relative change: fingers 100 apart moving to 110 add 0.2, so a scale of 0.9
    // becomes 1.1.
    return std::min(kMaxScale, std::max(kMinScale, (Distance(a, b) / before - 1) * 2 + scale));
}

float DressRules::PanAxis(float at, float delta, float shown, float screen) {
    // The absolute value keeps the lower bound from exceeding the upper one when the house is
    // smaller than the screen.
    const float room = std::fabs(screen - shown) / 2;
    return std::clamp(at + delta, -room, room);
}

float DressRules::ZoomButton(float scale) { return ZoomInFace(scale) ? 1.2f : 0.9f; }

bool DressRules::ZoomInFace(float scale) { return scale >= 0.8f && scale <= 1.0f; }

DressRules::Tick DressRules::Step(int left) {
    // From 16 the tick gives 15 and the flash begins; from 1 it gives 0 and the time is out. A
    // `left` of 0 stays 0.
    Tick tick{left - 1, left - 1 <= kFlashFrom, left - 1 < 1};
    if (tick.timeOut) tick.left = 0;
    return tick;
}

void DressRules::ClearHouse(DressData& data) {
    data.DowncountTime = ConfigMgr::DressDowncountTime;
    data.ParentScale = 0.9f;
    data.ParentPosition = std::make_shared<PlayerVector3>();
    data.CompleteList.clear();
    data.Adrift.clear();
}

const DressItemConfigs* DressRules::FinishHouse(DressData& data, const DressConfigs& configs) {
    ClearHouse(data);
    data.Level += 1;
    // Looks up with the raised level: finishing level 2 makes it 3, and RewardRow finds the row
    // whose Index is 2.
    return RewardRow(configs, data.Level);
}

void DressRules::AddTokens(DressData& data, int count, bool shown) {
    if (shown) data.Count += count;
}

float DressRules::Fill(int count, int cost) {
    if (cost <= 0) return 1;
    return std::min(1.0f, static_cast<float>(count) / static_cast<float>(cost));
}

// Integer division: 39 / 40 is 0 and 40 / 40 is 1. A cost of 0 gives false here, though Fill then
// returns a full bar.
bool DressRules::Affords(int count, int cost) { return cost > 0 && count / cost > 0; }

std::string DressRules::ProgressText(int count, int cost) {
    return "<color=#FFFF42>" + std::to_string(count) + "<color=#FFFFFF>/" + std::to_string(cost);
}

}  // namespace game

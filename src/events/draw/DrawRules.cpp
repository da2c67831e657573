/*
 * Plays the colour-code game on a DrawData passed in by the caller: Random holds the code, List
 * the rows of guesses, and only the last row is filled and checked. Placement spends a point per
 * colour; a solved row leads to Success, which pays and draws the next code, a full wrong one to
 * InsertRow. Recover settles a row that was full when the game was left.
 */
#include "events/draw/DrawRules.h"

#include <algorithm>

#include "core/data/DrawData.h"
#include "engine/Log.h"
#include "events/draw/DrawConfigs.h"

namespace game {
namespace {

constexpr int kEmpty = -1;

// Without a pick function the index is 0, and a result out of range is pulled into 0..n-1, so it
// fits a pool of n entries; n must be at least 1.
int PickIn(int n, const DrawRules::Pick& pick) { return std::clamp(pick ? pick(n) : 0, 0, n - 1); }

const DrawItemData* Current(const DrawData& data) { return data.List.empty() ? nullptr : &data.List.back(); }

}  // namespace

int DrawRules::GetCount(int level) {
    if (level <= 2) return 3;
    if (level <= 5) return 4;
    if (level <= 9) return 5;
    if (level <= 12) return 6;
    return 7;
}

bool DrawRules::RandomInit(DrawData& data, int count, bool isRefresh, const Pick& pick) {
    if (!data.Random.empty() && !isRefresh) return false;
    // The pool holds each colour once, so a larger count would run it dry before the loop ends.
    count = std::clamp(count, 1, kColours);
    data.Random.clear();
    data.List.clear();
    std::vector<int> pool;
    for (int c = 0; c < kColours; ++c) pool.push_back(c);
    DrawItemData row;
    for (int j = 0; j < count; ++j) {
        // On the first pass the pool is still in ascending order, so index 0 is colour 0.
        const int at = j == 0 && data.IsGuide ? 0 : PickIn(static_cast<int>(pool.size()), pick);
        data.Random.push_back(pool[static_cast<size_t>(at)]);
        // Removing the drawn colour keeps the code free of repeats: picks 2 and 2 give colours 2
        // and 3.
        pool.erase(pool.begin() + at);
        row.List.push_back(kEmpty);
    }
    data.List.push_back(row);
    return true;
}

std::vector<int> DrawRules::Buttons(const DrawData& data) {
    std::vector<int> sorted = data.Random;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool DrawRules::InCurrentRow(const DrawData& data, int colour) {
    const DrawItemData* row = Current(data);
    return row && std::find(row->List.begin(), row->List.end(), colour) != row->List.end();
}

DrawRules::Place DrawRules::Placement(DrawData& data, int colour, int* slot) {
    if (data.List.empty()) return Place::Full;
    std::vector<int>& row = data.List.back().List;
    // A full row is reported before the points are looked at, and neither refusal costs a point.
    const auto empty = std::find(row.begin(), row.end(), kEmpty);
    if (empty == row.end()) return Place::Full;
    if (data.Count < 1) return Place::NoPoints;
    --data.Count;
    *empty = colour;
    if (slot) *slot = static_cast<int>(empty - row.begin());
    return Place::Placed;
}

int DrawRules::Filled(const DrawData& data) {
    const DrawItemData* row = Current(data);
    return row ? static_cast<int>(std::count_if(row->List.begin(), row->List.end(), [](int c) { return c != kEmpty; })) : 0;
}

int DrawRules::GetRightCount(const DrawData& data) {
    const DrawItemData* row = Current(data);
    if (!row) return 0;
    int right = 0;
    // An empty slot holds -1 and so never matches; code 3, 0, 5 against row 3, 5, 0 counts 1.
    for (size_t i = 0; i < row->List.size() && i < data.Random.size(); ++i) right += row->List[i] == data.Random[i];
    return right;
}

bool DrawRules::IsSolved(const DrawData& data) {
    return !data.Random.empty() && GetRightCount(data) >= static_cast<int>(data.Random.size());
}

void DrawRules::InsertRow(DrawData& data) {
    DrawItemData next;
    const DrawItemData* row = Current(data);
    for (size_t i = 0; i < data.Random.size(); ++i)
        next.List.push_back(row && i < row->List.size() && row->List[i] == data.Random[i] ? data.Random[i] : kEmpty);
    // Pushed only after the loop, since growing List can move the rows that `row` points into.
    // Code 3, 0, 5 and row 3, 5, 0 give 3, -1, -1.
    data.List.push_back(next);
}

std::vector<CommodityItem> DrawRules::Success(DrawData& data, const DrawConfigs& configs, const Pick& pick) {
    std::vector<CommodityItem> reward;
    if (data.Level >= 0 && data.Level < static_cast<int>(configs.List.size()))
        reward = configs.List[static_cast<size_t>(data.Level)].Items;
    // The reward is copied before this step, because afterwards Level indexes the next level's
    // entry.
    ++data.Level;
    RandomInit(data, GetCount(data.Level), true, pick);
    return reward;
}

std::vector<CommodityItem> DrawRules::Recover(DrawData& data, const DrawConfigs& configs) {
    const int n = GetCount(data.Level);
    if (data.List.empty() || data.Random.empty()) return {};
    if (GetRightCount(data) >= n) {
        std::vector<CommodityItem> reward;
        if (data.Level < static_cast<int>(configs.List.size())) reward = configs.List[static_cast<size_t>(data.Level)].Items;
        ++data.Level;
        // An empty code makes RandomInit draw even with `isRefresh` clear, and that draw also
        // drops the old rows.
        data.Random.clear();
        return reward;
    }
    if (Filled(data) >= n) data.List.push_back(DrawItemData{std::vector<int>(static_cast<size_t>(n), kEmpty)});
    return {};
}

bool DrawRules::IsPictureDone(const DrawData& data, const DrawConfigs& configs) {
    return data.Level >= static_cast<int>(configs.List.size());
}

std::vector<CommodityItem> DrawRules::Finish(DrawData& data, const DrawConfigs& configs) {
    if (data.IsFinish || !IsPictureDone(data, configs)) return {};
    data.IsFinish = true;
    return configs.Reward;
}

// 4 gives 3 points; 1 gives 0 and 0 gives -1, both of which Earn turns down by its own lower
// bound.
int DrawRules::OrderPoints(int candy) { return candy - 1; }

bool DrawRules::Earn(DrawData& data, int count) {
    if (count < 1) return false;
    data.Count += count;
    return true;
}

int DrawRules::VideosADay(int group) {
    static constexpr std::array<int, 4> kVideos = {2, 3, 5, 10};
    if (group < 1 || group > 4) {
        engine::Log::Warning("Draw: player group ", group, " is out of 1..4; the first group's videos apply");
        group = 1;
    }
    return kVideos[static_cast<size_t>(group - 1)];
}

std::vector<CommodityItem> DrawRules::Option(int index) {
    switch (index) {
        case 0: return {{CommodityType::Color, 0, 1}};
        case 1: return {{CommodityType::Color, 0, 2}, {CommodityType::Diamond, 0, 100}};
        case 2: return {{CommodityType::Color, 0, 10}, {CommodityType::Diamond, 0, 200}};
        default: return {};
    }
}

}  // namespace game

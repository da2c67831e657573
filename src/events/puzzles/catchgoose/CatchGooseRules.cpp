#include "events/puzzles/catchgoose/CatchGooseRules.h"

#include <algorithm>
#include <cstdio>

namespace game {

std::vector<int> CatchGooseRules::BuildSupply(const Draw& draw) {
    std::vector<int> supply;
    supply.reserve(static_cast<size_t>(kBatches * kBatchTypes * kCopies));
    for (int batch = 0; batch < kBatches; ++batch) {
        std::vector<int> pool(kTypes);
        for (int t = 0; t < kTypes; ++t) pool[static_cast<size_t>(t)] = t;
        std::vector<int> list;
        for (int i = 0; i < kBatchTypes; ++i) {
            const int at = std::clamp(draw(static_cast<int>(pool.size())), 0, static_cast<int>(pool.size()) - 1);
            const int type = pool[static_cast<size_t>(at)];
            pool.erase(pool.begin() + at);
            list.insert(list.end(), kCopies, type);
        }
        while (!list.empty()) {
            const int at = std::clamp(draw(static_cast<int>(list.size())), 0, static_cast<int>(list.size()) - 1);
            supply.push_back(list[static_cast<size_t>(at)]);
            list.erase(list.begin() + at);
        }
    }
    return supply;
}

int CatchGooseRules::CumulativeGoal(int stage) {
    int goal = 0;
    for (int s = 0; s <= stage && s < kStages; ++s) goal += kStageSize[static_cast<size_t>(s)];
    return goal;
}

int CatchGooseRules::StageIndex(int count) {
    for (int s = 0; s < kStages; ++s)
        if (CumulativeGoal(s) > count) return s;
    return 0;
}

float CatchGooseRules::StageShare(int count, int stage) {
    const int s = std::clamp(stage, 0, kStages - 1);
    const int before = s > 0 ? CumulativeGoal(s - 1) : 0;
    return static_cast<float>(count - before) / static_cast<float>(kStageSize[static_cast<size_t>(s)]);
}

std::string CatchGooseRules::PercentText(float share) {
    // Seven significant digits with no trailing zeros, as the platform prints a float.
    const float percent = share * 100.0f;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(percent));
    std::string text = buffer;
    if (text.size() > 4) text.resize(4);
    return text + "%";
}

float CatchGooseRules::BarWidth(float share) { return std::min(share * 200.0f, 200.0f); }

CatchGooseRules::DelayRow CatchGooseRules::DelayGeometry(int delayed, int bar) {
    DelayRow row;
    row.width = static_cast<float>(std::max(400, (delayed + bar) * 105 + 20));
    if (delayed + bar < 3) row.k = delayed;
    else row.k = bar > 1 ? delayed + 2 : delayed + 1;
    row.x = static_cast<float>(std::min(-200, 200 - (row.k * 105 + 10)));
    return row;
}

float CatchGooseRules::DelayWidth(int delayed) { return static_cast<float>(std::max(400, delayed * 105 + 20)); }

int CatchGooseRules::SkipJumped(int index, const std::vector<int>& jumped) {
    while (std::find(jumped.begin(), jumped.end(), index) != jumped.end()) ++index;
    return index;
}

std::vector<CommodityItem> CatchGooseRules::MergeRewards(const std::vector<std::vector<CommodityItem>>& rows, int from,
                                                         int to) {
    std::vector<CommodityItem> merged;
    for (int r = std::max(from, 0); r < to && r < static_cast<int>(rows.size()); ++r)
        for (const CommodityItem& item : rows[static_cast<size_t>(r)]) {
            const auto same = std::find_if(merged.begin(), merged.end(), [&item](const CommodityItem& m) {
                return m.Type == item.Type && m.ItemId == item.ItemId;
            });
            if (same != merged.end()) same->Count += item.Count;
            else merged.push_back(CommodityItem{item.Type, item.ItemId, item.Count});
        }
    return merged;
}

}  // namespace game

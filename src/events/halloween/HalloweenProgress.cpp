#include "events/halloween/HalloweenProgress.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kDays[] = {3, 7, 11, 15};

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

bool HalloweenProgress::Open(HalloweenData& data, int time, int day) {
    if (std::find(std::begin(kDays), std::end(kDays), day) == std::end(kDays)) return false;
    if (!data.IsPopProgress || day == data.ProgressDay) return false;
    data.ProgressDay = day;
    data.IsPopProgress = false;
    data.ProgressTime = time + kWindowSeconds;
    return true;
}

std::optional<bool> HalloweenProgress::Settle(HalloweenData& data, const Rows& rows, int time) {
    if (data.ProgressTime < 1 || data.ProgressTime >= time) return std::nullopt;
    const int count = data.ProgressCount;
    data.IsPopProgress = true;
    data.ProgressCount = 0;
    data.ProgressList.clear();
    data.ProgressTime = -1;
    return count >= Total(rows);
}

int HalloweenProgress::Total(const Rows& rows) {
    int total = 0;
    for (const BaileyActivityItemConfigs& row : rows) total += row.Count;
    return total;
}

HalloweenProgress::Gain HalloweenProgress::Add(HalloweenData& data, const Rows& rows, int count, int now) {
    Gain gain;
    if (now >= data.ProgressTime) return gain;
    gain.counted = true;
    data.ProgressCount += count;
    int sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        sum += rows[i].Count;
        if (sum > data.ProgressCount) break;
        const int index = static_cast<int>(i);
        if (Holds(data.ProgressList, index)) continue;
        data.ProgressList.push_back(index);
        gain.reached.push_back(index);
    }
    if (!rows.empty() && data.ProgressCount >= Total(rows)) data.ProgressTime = now - kSettleBack;
    return gain;
}

HalloweenProgress::Header HalloweenProgress::HeaderOf(const Rows& rows, int count) {
    Header header;
    if (rows.empty()) return header;
    int sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const BaileyActivityItemConfigs& row = rows[i];
        if (sum + row.Count > count) {
            header.diff = count - sum;
            header.need = row.Count;
            header.fraction = row.Count > 0 ? std::min(1.0f, static_cast<float>(header.diff) / static_cast<float>(row.Count)) : 1;
            header.level = static_cast<int>(i) - 1;
            header.reward = row.Items.empty() ? nullptr : &row.Items.front();
            return header;
        }
        sum += row.Count;
    }
    const BaileyActivityItemConfigs& last = rows.back();
    header.diff = header.need = last.Count;
    header.fraction = 1;
    header.level = static_cast<int>(rows.size()) - 1;
    header.complete = true;
    header.reward = last.Items.empty() ? nullptr : &last.Items.front();
    return header;
}

}  // namespace game

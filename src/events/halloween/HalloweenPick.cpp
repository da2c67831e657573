#include "events/halloween/HalloweenPick.h"

#include <algorithm>

#include "events/common/PickChain.h"

namespace game {
namespace {

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

bool HalloweenPick::WindowDay(int day) { return day >= 1 && day <= 14 && (day % 4 == 1 || day % 4 == 2); }

HalloweenPick::Check HalloweenPick::CheckPick(HalloweenData& data, int time, int day) {
    if (WindowDay(day)) {
        if (!data.IsPopPass) return Check::Same;
        data.IsPopPass = false;
        data.PickTime = time + kPickSeconds;
        return Check::Started;
    }
    if (data.PickTime < 1 || data.PickTime >= time) return Check::Same;
    data.IsPopPass = true;
    data.PickCount = 0;
    data.PickIndex = 0;
    data.PickTime = -1;
    data.GetPick.clear();
    return Check::Reset;
}

HalloweenPick::Taken HalloweenPick::Take(HalloweenData& data, const CastlePickConfigs& chain, const Milestones& pass) {
    Taken taken;
    const int length = static_cast<int>(chain.List.size());
    if (length == 0) return taken;
    const int row = PickChain::RowAt(data.PickIndex, 0, length);
    taken.offer = &chain.List[static_cast<size_t>(row)];
    data.PickIndex = PickChain::Next(row, length);
    data.PickCount += taken.offer->Count;
    taken.milestones = Reach(data, pass);
    return taken;
}

std::vector<CommodityItem> HalloweenPick::Reach(HalloweenData& data, const Milestones& pass) {
    std::vector<CommodityItem> rewards;
    int sum = 0;
    for (size_t i = 0; i < pass.size(); ++i) {
        sum += pass[i].Count;
        if (data.PickCount < sum) break;
        const int index = static_cast<int>(i);
        if (Holds(data.GetPick, index)) continue;
        data.GetPick.push_back(index);
        rewards.insert(rewards.end(), pass[i].Items.begin(), pass[i].Items.end());
    }
    return rewards;
}

HalloweenPick::Bar HalloweenPick::BarOf(const HalloweenData& data, const Milestones& pass) {
    Bar bar;
    int base = 0;
    for (const BaileyActivityItemConfigs& row : pass) {
        if (data.PickCount < base + row.Count) {
            const int diff = data.PickCount - base;
            bar.fraction = row.Count > 0 ? static_cast<float>(diff) / static_cast<float>(row.Count) : 1;
            bar.text = std::to_string(diff) + "/" + std::to_string(row.Count);
            bar.reward = row.Items.empty() ? nullptr : &row.Items.front();
            return bar;
        }
        base += row.Count;
    }
    const int last = pass.empty() ? 0 : pass.back().Count;
    bar.fraction = 1;
    bar.text = std::to_string(last) + "/" + std::to_string(last);
    return bar;
}

}  // namespace game

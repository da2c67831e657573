#include "core/EventHelpers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/IllustratedConfigs.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/data/IllustratedData.h"
#include "core/data/PieceFunctionType.h"

namespace game {
namespace {

template <class T>
void RemoveOnce(std::vector<T>& list, const T& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void EventHelpers::ClearIllustratedData(IllustratedData& album, const IllustratedConfigs& configs, int id) {
    const std::string season = std::to_string(id);
    for (size_t i = 0; i < configs.List.size(); ++i) {
        const IllustratedItemConfigs& theme = configs.List[i];
        if (!theme.IsSeason || theme.Code != season) continue;
        for (size_t k = 1; k <= theme.Items.size(); ++k) {
            const std::string key = std::to_string(theme.Index) + "_" + std::to_string(k);
            RemoveOnce(album.NewList, key);
            LoopClearGetList(album, key);
        }
        RemoveOnce(album.RewardList, static_cast<int>(i));
    }
}

void EventHelpers::LoopClearGetList(IllustratedData& album, const std::string& key) {
    std::erase(album.GetList, key);
}

bool EventHelpers::IsInWindow(int start, int end, int level, int now, int playerLevel) {
    return start <= now && now <= end && playerLevel >= level;
}

int EventHelpers::AddSeconds(int64_t time, int seconds) {
    // A time near the ends of 64 bits is held first, so the sum cannot overflow.
    const int64_t held = std::clamp<int64_t>(time, std::numeric_limits<int64_t>::min() / 2, std::numeric_limits<int64_t>::max() / 2);
    const int64_t sum = held + seconds;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const ActivityInfo* EventHelpers::FirstEntry(const std::vector<ActivityInfo>& list, int activity) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [activity](const ActivityInfo& info) { return info.activity_number == activity; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace game

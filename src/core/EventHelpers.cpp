/*
 * Tests event windows, adds seconds on a 32-bit clock that stops at its ends instead of wrapping,
 * and finds an activity's first entry.
 */
#include "core/EventHelpers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceFunctionType.h"

namespace game {
namespace {

}  // namespace

bool EventHelpers::IsInWindow(int start, int end, int level, int now, int playerLevel) {
    return start <= now && now <= end && playerLevel >= level;
}

int EventHelpers::AddSeconds(int64_t time, int seconds) {
    // A time near the ends of 64 bits is held first, so the sum cannot overflow.
    const int64_t held = std::clamp<int64_t>(time, std::numeric_limits<int64_t>::min() / 2, std::numeric_limits<int64_t>::max() / 2);
    // Half the 64-bit range plus any int still fits, so the sum is exact before narrowing:
    // 2147483647 + 10 comes back as 2147483647.
    const int64_t sum = held + seconds;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const ActivityInfo* EventHelpers::FirstEntry(const std::vector<ActivityInfo>& list, int activity) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [activity](const ActivityInfo& info) { return info.activity_number == activity; });
    // Points into the caller's list, so it lasts only as long as that element stays in place.
    return it == list.end() ? nullptr : &*it;
}

}  // namespace game

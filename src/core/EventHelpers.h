#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ActivityInfo.h"
#include "core/data/PieceData.h"

namespace game {

struct MergeItemInfoExcelItem;

// What the director and the initialiser rows lend the events around their schedules: the time
// sums. None of these saves; the caller does.
class EventHelpers {
public:
    using MergeLookup = std::function<const MergeItemInfoExcelItem*(int itemId)>;


    // Start <= now <= End, both included, and the player's level at least the event's.
    static bool IsInWindow(int start, int end, int level, int now, int playerLevel);
    // time + seconds held inside int: server times are outside input.
    // The sum on the game's 32-bit clock, held at its ends.
    static int AddSeconds(int64_t time, int seconds);
    // A server time on the game's 32-bit clock: one past 2038 holds at its last second.
    static int GameTime(int64_t seconds) { return AddSeconds(seconds, 0); }
    static const ActivityInfo* FirstEntry(const std::vector<ActivityInfo>& list, int activity);
};

}  // namespace game

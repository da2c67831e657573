#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ActivityInfo.h"
#include "core/data/PieceData.h"

namespace game {

struct FishingConfigs;
struct FishingData;
struct IllustratedConfigs;
struct IllustratedData;
struct MergeItemInfoExcelItem;
struct TreasuremapData;

// What the director lends the events around their schedules: first boards, the album's season
// clean-up and the time sums. None of these saves; the caller does.
class EventHelpers {
public:
    using MergeLookup = std::function<const MergeItemInfoExcelItem*(int itemId)>;

    static void InitFishingCheckboardData(FishingData& fishing, const FishingConfigs& configs,
                                          const MergeLookup& mergeInfo);
    static void InitTreasureCheckboardData(TreasuremapData& map);
    // Removes every card of the season's themes, their unseen marks and their claims.
    static void ClearIllustratedData(IllustratedData& album, const IllustratedConfigs& configs, int id);
    static void LoopClearGetList(IllustratedData& album, const std::string& key);

    // Start <= now <= End, both included, and the player's level at least the event's.
    static bool IsInWindow(int start, int end, int level, int now, int playerLevel);
    // time + seconds held inside int: server times are outside input.
    static int AddSeconds(int time, int seconds);
    static const ActivityInfo* FirstEntry(const std::vector<ActivityInfo>& list, int activity);
};

}  // namespace game

#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/data/SportsItemData.h"

namespace game {

struct PKTaskItemInfoExcelItem;
struct SportsData;

// The elimination contest: six PK orders a run, one hour each, a field of 100 that thins by a
// fixed table, and a reward by how fast the whole contest went.
class SportsRules {
public:
    // A uniform whole number in [min, maxExclusive).
    using Pick = std::function<int(int min, int maxExclusive)>;

    static constexpr int kOrders = 6;
    static constexpr int kContestants = 12;
    static constexpr int kField = 100;
    static constexpr int kOrderTime = 3600;
    static constexpr int kRewardItem = 143;

    // The PK band of a player level: 5, 9, 13, 18, or 30 below 5 and from 30.
    static int Band(int playerLevel);
    // Six PK orders of the band without repetition; a band short of rows repeats them, with a line.
    static std::vector<int> DrawTaskIds(const std::vector<PKTaskItemInfoExcelItem>& rows, int playerLevel, const Pick& pick);
    // The 12 markers: the player in front, eleven drawn rivals behind.
    static std::vector<SportsItemData> DrawContestants(int ownFrame, int ownHead, int frames, int heads, const Pick& pick);
    // Players left once `level` (1..6) orders are done.
    static int DrawPeople(int level, const Pick& pick);
    // Pieces of the reward by the time since the event first showed.
    static int RewardCount(int elapsed);
    // A failed run ends for good when less than an hour of the event is left.
    static bool FailEnds(int remaining) { return remaining < kOrderTime; }

    // The line-up starts the run.
    static void StartRun(SportsData& data, std::vector<SportsItemData> items, int now);
    // A restart after a failure: back to level 0 with the whole field and new orders.
    static void Restart(SportsData& data, std::vector<int> taskIds);
    // A completed PK order: the next level, a new hour, the thinned field.
    static void CompleteOrder(SportsData& data, int now, int people);

    // One tick per target: the second ask for an item needs a second piece.
    static std::vector<bool> Ticks(const std::vector<int>& targets, const std::map<int, int>& counts);
};

}  // namespace game

#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/CommodityItem.h"
#include "core/FeierPassItemConfigs.h"

namespace game {

struct MergeItemInfoExcelItem;
struct RacingData;

// One race against a rival whose checkpoint times are drawn when the race is made: the road's
// length, the rival's times, the asked items, the rival's head, the clock and the finish.
class RacingRules {
public:
    using Rows = std::vector<FeierPassItemConfigs>;
    // A uniform whole number in [0, n).
    using Pick = std::function<int(int n)>;
    // A uniform real in [0, max], both ends included.
    using Spread = std::function<float(float max)>;

    static constexpr int kMaxDifficulty = 8;
    // The rival's whole race by difficulty, 10 minutes to 4 hours.
    static constexpr std::array<int, kMaxDifficulty + 1> kRivalTimes = {600, 1200, 1800, 3600, 5400, 7200, 9000, 10800, 14400};

    // 4 rounds in the first race, 5 in the second, 6 from then on.
    static int GetRound(int level);
    // The rival's n checkpoint times from `now`, in single precision as the game computes them;
    // a difficulty out of 0..8 (a hand-edited save) is clamped, with a line.
    static std::vector<int> RivalTimes(int now, int difficulty, int rounds, const Spread& spread);
    // The merge items of the player's level band, in table order.
    static std::vector<int> Candidates(const std::vector<MergeItemInfoExcelItem>& rows, int playerLevel);
    // n of the candidates without repetition; a band short of candidates repeats them, with a
    // line, rather than leave a round without an item.
    static std::vector<int> DrawItems(std::vector<int> candidates, int rounds, const Pick& pick);
    // A head other than the player's own; 0 when the table offers no other.
    static int DrawHead(int headCount, int ownHead, const Pick& pick);
    // Checkpoints the rival has passed: times strictly before now.
    static int RivalProgress(const std::vector<int>& times, int now);

    // Records the race's finish when it is complete and not yet clocked; true when it did.
    static bool Clock(RacingData& data, int now);
    // A complete race is won by a finish no later than the rival's last checkpoint.
    static bool Won(const RacingData& data);
    // Whether the podium shows the player first.
    static bool PlayerLeads(const RacingData& data, int rivalProgress);
    // The reward row of a race that is `level`-th; past the rows, the last row.
    static const FeierPassItemConfigs* RewardRow(const Rows& rows, int level);

    // The hand-in of the current target: the next checkpoint, and the last one clocks the race
    // at once, so a race won in time stays won if the game closes before the panel opens.
    static void HandIn(RacingData& data, int now);

    struct Finish {
        bool won = false;
        std::vector<CommodityItem> rewards;
    };
    // Steps a finished race takes in the record: result, level, difficulty, the new race due.
    // The caller pays the rewards and makes the next race.
    static Finish FinishRound(RacingData& data, const Rows& rows);
};

}  // namespace game

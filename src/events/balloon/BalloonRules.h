#pragma once

#include <vector>

#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "engine/Math.h"

namespace game {

struct BalloonConfigs;
struct BalloonData;
struct BalloonItemConfigs;
struct BalloonItemData;

// What a dart did when it reached its balloon.
enum class BalloonHit {
    Gone,    // its level ended (or the balloon was already hit) while it flew: nothing
    Empty,   // an empty balloon
    Reward,  // one of the level's rewards
    Prize,   // the level prize: the level is over
};

// The darts game's rules over its record and its levels: darts from spent energy, the wall of
// balloons, hits and the level cycle.
class BalloonRules {
public:
    static constexpr Activity kActivity = Activity::Balloon;
    static constexpr int kDartEnergy = 50;
    static constexpr int kColumns = 3;

    // Counts spent energy; at most one dart a call, the rest kept. True when a dart came.
    static bool AddSpent(BalloonData& data, int count);

    // A wall of `count` balloons, the first `dis` slot values being the rewards and the prize
    // (`dis` - 1), in random balloons; sorted top row first, right to left.
    static std::vector<BalloonItemData> Layout(int count, int dis, engine::Vec2 canvas);

    // The current level row (the last one once every level is cleared); null without rows.
    static const BalloonItemConfigs* Current(const BalloonConfigs& configs, const BalloonData& data);
    static bool AllLevelsDone(const BalloonConfigs& configs, const BalloonData& data);
    // Balloons for a row: never fewer than its rewards and the prize.
    static int BalloonCount(const BalloonItemConfigs& row);

    // Marks a hit on balloon `index` by a dart thrown in level `level`. A dart whose level has
    // ended resolves nothing.
    static BalloonHit Hit(BalloonData& data, int level, int index);
    // The reward of a hit balloon; null for an empty one or one outside the row.
    static const CommodityItem* RewardOf(const BalloonItemConfigs& row, const BalloonItemData& balloon);
    // Ends the level: the next level, no layout.
    static void Finish(BalloonData& data);
};

}  // namespace game

#pragma once

#include <functional>
#include <vector>

#include "core/CommodityItem.h"
#include "core/data/MazeData.h"

namespace game {

class GameDataMgr;
struct MazeConfigs;

// The Maze event's rules that need no panel: the target cells, the chest feed from the main
// board and the seeding of a level's targets.
class MazeRules {
public:
    static constexpr int kCommonItem = 1713;
    static constexpr int kRareItem = 1714;
    static constexpr float kFeedChance = 0.08f;
    static constexpr float kRareAbove = 0.7f;
    static constexpr int kTargets = 9;
    static constexpr int kTargetCells[kTargets] = {6, 7, 8, 11, 12, 13, 16, 17, 18};

    static bool IsTarget(int cell);
    // The item draws r and s give, or 0.
    static int DrawChestItem(float r, float s);
    // One main-board output; returns the item put into the chest (twice with the boost), or 0.
    static int UpdateMazeChestData(MazeData& record, const GameDataMgr& tables, bool running, bool boost, float r,
                                   float s);

    using Pay = std::function<void(const std::vector<CommodityItem>&)>;
    // Lays the current level's targets into the record and saves. A level without targets
    // could never complete: it is paid and passed at once, so the ladder cannot stick.
    static void UpdateMazeData(MazeData& record, const MazeConfigs& configs, const Pay& pay);
    static int Levels(const MazeConfigs& configs);
};

}  // namespace game

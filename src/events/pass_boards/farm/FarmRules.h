#pragma once

#include <array>
#include <vector>

#include "core/data/FarmData.h"
#include "core/data/PieceData.h"

namespace game {

class GameDataMgr;
struct CakeConfigs;

// The Farm event's rules that need no panel: the order hook, the first board, the record
// filler, the clouds over the board and what a harvest of one plot yields.
class FarmRules {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 7;
    static constexpr int kProgressChain = 127;
    static constexpr int kCheeseChain = 128;
    static constexpr int kHarvestItem = 1763;
    static constexpr int kHarvestBonus = 1783;
    static constexpr float kBonusChance = 0.2f;
    static constexpr int kPenOutput = 1775;
    static constexpr int kPenFeed = 1787;
    static constexpr int kGrassItem = 1788;
    static constexpr int kPenOutputs = 4;  // outputs one item 1787 puts into the pen
    static constexpr int kChestCell = 45;
    static constexpr int kStripItems = 12;
    // The grass plots of the panel's scene: plot i is anchored at "bg/img" + (i + 6).
    static constexpr int kPlots = 6;
    static constexpr int kFirstPlotAnchor = 6;

    struct Cloud {
        int level;  // the cloud lifts once Unlock reaches it
        std::vector<int> cells;
    };
    static const std::array<Cloud, 5>& Clouds();
    static constexpr std::array<int, 8> kLockCells{2, 5, 7, 8, 16, 18, 37, 40};

    // "configs/FarmPassData", read once.
    static const CakeConfigs& Shipped();

    // An order handed in with `count` scythes (its Pickaxe value), while the event runs; no save.
    static void UpdateFarmData(FarmData& record, int count, bool running);
    // Lays the first board (cells counted from 0) into the record and saves.
    static void UpdateFarmData(FarmData& record, const CakeConfigs& configs, const GameDataMgr& tables, int now);
    // Producers and boxes get their first SpawnNum as charges; other items stay as they are.
    static PieceData& GetFarmPieceData(PieceData& data, const GameDataMgr& tables, int now);

    // The cloud over a cell, or -1.
    static int CloudOf(int cell);
    // Under a cloud still in place: untouchable until it lifts.
    static bool Locked(int cell, int unlock);
    static bool IsLockCell(int cell);
    // The cells of the first cloud still in place; none once every cloud has lifted.
    static std::vector<int> GetUnlockList(int unlock);
    // The cloud that lifts when Unlock becomes `unlock`, or -1.
    static int CloudLiftingAt(int unlock);

    // What one grown plot yields for a draw `r` in [0, 1).
    static std::vector<int> HarvestItems(float r);
    // A saved plot count the scene cannot show is brought back within its plots.
    static void ClampGrass(FarmData& record);
    // Item 1788 grows a plot only while one is left to grow.
    static bool CanGrow(const FarmData& record) { return record.GrassCount < kPlots; }
};

}  // namespace game

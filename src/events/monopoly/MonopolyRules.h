#pragma once

#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/data/MonopolyData.h"
#include "engine/Math.h"
#include "events/monopoly/MonopolyConfigs.h"

namespace game {

// The dice board's rules that hold no scene: the stage and cell rows, the move, the pass bar,
// the battery's choice, the multiplier and the texts. The panel shows what these decide.
class MonopolyRules {
public:
    static constexpr int kCells = 24;
    static constexpr float kPassBarWidth = 138;
    static constexpr float kPassBarHeight = 30;

    // The stage row of `point`; past the end the last row, null without rows.
    static const MonopolyItemConfigs* Stage(const MonopolyConfigs& configs, int point);
    // The row of cell n (1..24), the first one found; null for an empty cell.
    static const MonopolyItemGridConfigs* Cell(const MonopolyItemConfigs* stage, int n);
    static bool IsType(const MonopolyItemConfigs* stage, int n, CommodityType type);
    // `Index` of the first slot machine row, 0 when there is none.
    static int SlotIndex(const MonopolyItemConfigs* stage);

    // One step round the loop: 24 is followed by 1.
    static int Next(int cell) { return cell >= kCells ? 1 : cell + 1; }
    static int Wrap(int cell) { return cell > kCells ? cell - kCells : cell; }
    // The cells a roll of `moveCount` from `from` presses: the ones the role leaves.
    static std::vector<int> PressedCells(int from, int moveCount);
    // Moves the role and adds the pass points of the roll; returns the cell it left.
    static int Move(MonopolyData& data, int moveCount);

    // Whether the board's landing pays this kind, and the amount it pays at a multiplier.
    static bool Pays(CommodityType type);
    static CommodityItem Scaled(const CommodityItem& item, int mul);

    // The cells a battery may throw the role to: three or more away, never 1 or the slot cell.
    static std::vector<int> BatteryCandidates(const MonopolyItemConfigs* stage, int grid);
    // Where the role's last hop into a battery on the far side of `cell` lands, on top of the cell.
    static engine::Vec3 BatteryOffset(int cell);

    static int NextMul(int mul);
    static std::string DiceText(int sieve);

    struct PassBar {
        engine::Vec2 size;
        std::string text;
        int completed = 0;
        int unclaimed = 0;
    };
    static PassBar Pass(const std::vector<FeierPassItemConfigs>& track, const MonopolyData& data);
    // Whether a good of the stage is still to buy and affordable.
    static bool ShopTip(const MonopolyItemConfigs* stage, const MonopolyData& data);

    // The cell's y on the board and the role's facing there, by cell index (n - 1).
    static float GridY(int index);
    static float RoleAngle(int index);
};

}  // namespace game

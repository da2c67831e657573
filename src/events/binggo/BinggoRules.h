#pragma once

#include <array>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"

namespace game {

struct BinggoData;
struct BinggoItemConfigs;

// The card's rules over the saved record: points into balls, the draw, the deal, the lines
// through a cell and the claim of reached stages. `shown` is whether the top bar's button is
// up; while it is down no ball is added and no number drawn.
class BinggoRules {
public:
    static constexpr float kCellPitch = 100;

    // N of a level: 3, 4, then 5.
    static int GridCount(int level);
    // Points per ball by the balls earned so far: 30 up to 10, 40 up to 30, then 50.
    static int PointsPerBall(int ballCount);

    static void UpdateBinggoData(BinggoData& data, int value, bool shown);
    static void UpdateBinggoBall(BinggoData& data, int value, bool isBuy, bool shown);
    static void RandomBinggoBallType(BinggoData& data, bool shown);
    // A new card for the current level, and the next number; the caller saves.
    static void UpdateBinggoCheckboardData(BinggoData& data, bool shown);

    static std::vector<int> MainDiagonal(int n);
    static std::vector<int> AntiDiagonal(int n);
    // Row, column, main and anti-diagonal through `index`: 1 where that line is all marked.
    static std::array<int, 4> BingoList(const BinggoData& data, int index);
    // Where cell `index` stands on the card, 100 apart around its centre.
    static engine::Vec3 CellPosition(int index, int n);

    // Marks `index` with the ball in hand and counts the new lines; false (nothing changes) when
    // the cell is marked, out of the card, or holds another number.
    static bool Mark(BinggoData& data, int index, bool shown, std::array<int, 4>& lines);
    // Stages reached and not yet paid, recorded as paid; equal goods are summed.
    static std::vector<CommodityItem> GetReward(BinggoData& data, const BinggoItemConfigs& level);
    // The next level: the card's state reset and a new card dealt.
    static void LevelUp(BinggoData& data, bool shown);
};

}  // namespace game

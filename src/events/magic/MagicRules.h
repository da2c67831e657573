#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "core/Activity.h"
#include "core/CommodityItem.h"

namespace game {

struct MagicData;
struct MergeItemInfoExcelItem;
struct PieceData;

// The 5 x 5 line board: its draw from the merge chains, the lines, a cell's status and reward,
// the round change, and what counts as a piece ready to hand in.
class MagicRules {
public:
    static constexpr int kActivity = Id(Activity::Magic);
    static constexpr int kSide = 5;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kCentre = 12;
    static constexpr int kFirstCentre = 1018;
    static constexpr int kLineEnergy = 10;
    static constexpr int kDiagonalItem = 120;
    static constexpr int kLastItem = 125;
    // A uniform whole number in [0, n).
    using Pick = std::function<int(int n)>;
    using Rows = std::vector<MergeItemInfoExcelItem>;

    // `count` items of chain `type` with item levels low..high.
    struct Chain {
        int type = 0;
        int low = 0;
        int high = 0;
        int count = 0;
    };

    // The completed lines of a hand-in: [row or -1, column or -1, 1 or -1 main diagonal, 1 or -1
    // anti-diagonal].
    using Lines = std::array<int, 4>;
    struct Reward {
        std::vector<CommodityItem> list;
        Lines lines{-1, -1, -1, -1};
    };

    static std::vector<int> CentreCandidates(int playerLevel);
    // The centre item's first two chains; an unknown centre falls back to 1018's, with a line.
    static std::array<Chain, 2> CentreChains(int centre);
    // The third chain's candidates in the order they are offered; never empty.
    static std::vector<Chain> ThirdCandidates(int playerLevel, int centre);
    // The 25 item ids of a board: `round` 0 is always centred on 1018.
    static std::vector<int> DrawBoard(const Rows& rows, int playerLevel, int round, const Pick& pick);

    // The round change on opening: a full board counts as finished. True when it changed.
    static bool CheckFinish(MagicData& data);
    // A new board when `isRefresh` (the next round) or when there is none; true when it drew.
    static bool RefreshData(MagicData& data, bool isRefresh, const Rows& rows, int playerLevel, const Pick& pick);

    static bool IsDone(const MagicData& data, int cell);
    // Whether every cell of the line is done, `extra` counted as done too.
    static bool LineDone(const MagicData& data, const std::array<int, kSide>& line, int extra = -1);
    static std::array<int, kSide> RowCells(int row);
    static std::array<int, kSide> ColumnCells(int column);
    static std::array<int, kSide> MainDiagonal();
    static std::array<int, kSide> AntiDiagonal();
    static bool OnMainDiagonal(int cell) { return cell % (kSide + 1) == 0; }
    static bool OnAntiDiagonal(int cell) { return cell > 0 && cell < kCells - 1 && cell % (kSide - 1) == 0; }

    // 0 waiting, 1 ready, 2 done, 3 done on a complete line.
    static int Status(const MagicData& data, int cell, const std::map<int, int>& counts);
    // Whether the board holds a piece of a cell not done yet: the strip card's tip.
    static bool AnyAskedPieceHeld(const MagicData& data, const std::map<int, int>& counts);
    // What handing in `cell` pays, as if it were already done.
    static Reward CellReward(const MagicData& data, int cell, int taskCoin);

    // Pieces ready to hand in by item id: Normal ones only, so a piece in a bubble or a box never
    // readies a cell, also when read from the saved board.
    static std::map<int, int> NormalCounts(const std::vector<PieceData>& pieces);
    // Takes the first Normal piece of `itemId` off a saved board; false when there was none.
    static bool TakeNormal(std::vector<PieceData>& pieces, int itemId);
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Activity.h"
#include "engine/Math.h"

namespace game {

struct BaileyActivityItemConfigs;
struct FortuneData;

// The shooter's board: the type of each of the 25 cells, 0 for empty (the marker's cell).
using FortuneBoard = std::array<int, 25>;

// What one hit on a cell does: the points a fruit pays, the cells its lines reach (nearest
// first), and whether it was resolved at all (a cell is resolved once per shot).
struct FortuneHit {
    bool resolved = false;
    int points = 0;
    std::vector<int> targets;
};

// Where the level list stands: the last level the points reached (-1 for none) and the height of
// the bar through the list.
struct FortuneListBar {
    int level = -1;
    float height = 0;
};

// One shot's hits over a dealt board. The panel calls `Hit` on the landing cell and on each
// cell a line reaches, in the order its lines arrive; `ResolveAll` plays the same hits at once.
class FortuneShot {
public:
    explicit FortuneShot(const FortuneBoard& board) : board_(board) {}

    FortuneHit Hit(int cell);
    bool IsResolved(int cell) const;
    // Every hit from `landing` outwards; the points it paid in total.
    int ResolveAll(int landing);
    const std::vector<int>& Items() const { return items_; }

private:
    FortuneBoard board_;
    std::vector<int> items_;
    uint32_t resolved_ = 0;
};

// The grid shooter's rules over the saved record and the level rows: the board, the runs of a
// shot, what a cell pays or hits, the level step and the prices of shots.
class FortuneRules {
public:
    static constexpr Activity kActivity = Activity::Fortune;
    static constexpr int kSide = 5;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kPieces = kCells - 1;
    static constexpr float kCellSpacing = 120;
    static constexpr int kShotsPerEnergy = 20;
    static constexpr int kBoughtShots = 5;
    static constexpr int kFirstShortagePrice = 10;
    static constexpr float kFruitDelay = 1.0f;
    static constexpr float kLineDelay = 1.8f;
    static constexpr float kLineSpeed = 900;

    enum Type { Empty = 0, LineUp = 6, LineLeft = 7, LineDown = 8, LineRight = 9, AllClear = 10 };

    // The 24 pieces every board holds, in the order the shuffle takes them from.
    static const std::array<int, kPieces>& Pieces();
    // A fresh shuffle of the 24 pieces, drawn from the game's random source.
    static std::vector<int> Shuffle();
    // Fills `List` when it is empty; true when it did (the caller saves).
    static bool Fill(FortuneData& data);
    // The marker's cell empty, every other cell the next type of `List`. A short or bad list
    // leaves cells empty (logged), and a marker off the board is taken as the centre.
    static FortuneBoard Deal(const FortuneData& data);
    static int MarkerCell(const FortuneData& data);

    static int Row(int cell) { return cell / kSide; }
    static int Column(int cell) { return cell % kSide; }
    static engine::Vec3 Position(int cell);
    // The cells from `cell` outward in direction 0 up, 1 left, 2 down, 3 right, nearest first.
    static std::vector<int> Run(int cell, int direction);
    // The directions whose run has a cell.
    static std::vector<int> Directions(int cell);
    // The highlight steps of a walk over a run of `n` landing on its `w`th cell, and each one's
    // time.
    static int WalkSteps(int n, int w) { return 3 * n + w; }
    static float WalkStepSeconds(int step);

    // A fruit's points; 0 for any other type.
    static int Points(int type);
    static bool IsFruit(int type) { return type >= 1 && type <= 5; }
    static bool IsLine(int type) { return type >= LineUp && type <= LineRight; }
    // The cells a line piece reaches: by its direction; any other type reaches to the right.
    static std::vector<int> LineTargets(int cell, int type);
    // The all-clear's targets: its right-hand cells, then every fruit in index order.
    static std::vector<int> AllClearTargets(const FortuneBoard& board, int cell);

    static int TotalCount(const std::vector<BaileyActivityItemConfigs>& rows);
    // The points of the rows before `level`.
    static int CountBefore(const std::vector<BaileyActivityItemConfigs>& rows, int level);
    // The progress step's test: the record's points fill the row it stands on.
    static bool LevelComplete(const std::vector<BaileyActivityItemConfigs>& rows, const FortuneData& data);
    static bool AllLevelsDone(const std::vector<BaileyActivityItemConfigs>& rows, const FortuneData& data);

    // The level list: rows 220 apart, the bar from the top through the reached rows' centres.
    static FortuneListBar RewardListBar(const std::vector<BaileyActivityItemConfigs>& rows, int progressCount);
    static float ListTrackHeight(int rows) { return static_cast<float>(rows) * 220 - 105; }
    // The list's height, and row `index`'s y from the list's centre (row 0 at the top).
    static float ListHeight(int rows) { return static_cast<float>(rows) * 220 - 10; }
    static float ListRowY(int rows, int index) { return ListHeight(rows) / 2 - 105 - 220 * static_cast<float>(index); }
    // The list's y that brings the row after the last reached one to the view's centre, as far
    // as the list allows.
    static float ListScroll(int rows, int level);

    // The shots left become this much energy at the end.
    static int EndEnergy(int count) { return count > 0 ? count / kShotsPerEnergy : 0; }
    // Five shots cost 10 x 2^purchases diamonds today (capped where an int would overflow).
    static int ShortagePrice(int diamondCount);

    // The rotation that turns an upward line at `pos2` toward `pos1`, in whole degrees as the
    // game rounds them.
    static float GetFortunAngle(engine::Vec3 pos1, engine::Vec3 pos2);
};

}  // namespace game

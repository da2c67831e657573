#pragma once

#include <vector>

#include "board/PieceExchangeData.h"
#include "engine/Math.h"

namespace game {

class EventPieceMap;

// The 7 x 9 grid of an event board: centres, the cells under a dropped piece, the nearest
// free cell and where an exchange pushes the displaced piece.
class EventBoardGrid {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 9;
    static constexpr int kCells = kColumns * kRows;
    static constexpr float kMergeArea = 1250;
    static constexpr float kExchangeArea = 2500;
    static constexpr float kChangeArea = 2500;
    static constexpr float kExchangeDifference = 5;

    static int Column(int cell) { return cell % kColumns; }
    static int Row(int cell) { return cell / kColumns; }
    static bool OnBoard(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
    static engine::Vec3 Centre(int cell);
    // The cells a piece of cell `own` held at `p` overlaps by at least the merge area, largest first.
    static std::vector<PieceExchangeData> Candidates(int own, engine::Vec3 p);
    // The free cell nearest to (ix, iy); with `isContain`, cell `index` counts as free. -1 when none.
    static int BackClosestIndex(const EventPieceMap& pieces, int ix, int iy, int index, bool isContain);
    static int BackExchangePieceIndex(const EventPieceMap& pieces, const PieceExchangeData& info, int index);
};

}  // namespace game

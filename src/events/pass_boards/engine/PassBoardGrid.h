#pragma once

#include <functional>
#include <vector>

#include "board/PieceExchangeData.h"
#include "engine/Math.h"
#include "events/pass_boards/engine/PassBoardRow.h"

namespace game {

// The arithmetic of an event board's grid: cells and their centres, the cells under a dropped
// piece, where an exchange pushes the displaced piece and the nearest free cell. It knows no
// pieces, only whether a cell is taken.
class PassBoardGrid {
public:
    using Taken = std::function<bool(int cell)>;

    explicit PassBoardGrid(const PassBoardRow& settings) : s_(settings) {}

    int Cells() const { return s_.Columns * s_.Rows; }
    int Column(int cell) const { return cell % s_.Columns; }
    int Row(int cell) const { return cell / s_.Columns; }
    int CellOf(int column, int row) const { return column + row * s_.Columns; }
    bool Inside(int column, int row) const { return column >= 0 && column < s_.Columns && row >= 0 && row < s_.Rows; }
    bool InsideCell(int cell) const { return cell >= 0 && cell < Cells(); }
    bool Excluded(int cell) const;
    // The centre of a cell; -1 gives the point one cell left of cell 0.
    engine::Vec3 IndexChangePosition(int index) const;

    // The cells under a piece held at `p` with at least the merge overlap, largest first;
    // `own` (the dragged piece's cell) is left out.
    std::vector<PieceExchangeData> Candidates(engine::Vec3 p, int own) const;
    // Where the piece displaced from the candidate's cell goes; `index` is the dragged
    // piece's former cell and `room` the board's capacity test.
    int BackExchangePieceIndex(const PieceExchangeData& candidate, int index, bool room, const Taken& taken) const;
    // The free cell nearest to (ix, iy) by city-block distance; with `isContain`, `index`
    // counts as free. -1 when no cell qualifies.
    int BackClosestIndex(int ix, int iy, int index, bool isContain, const Taken& taken) const;

private:
    bool Qualifies(int column, int row, int index, const Taken& taken) const;

    const PassBoardRow& s_;
};

}  // namespace game

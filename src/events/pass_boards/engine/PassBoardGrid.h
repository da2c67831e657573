#pragma once

#include <functional>
#include <vector>

#include "board/PieceExchangeData.h"
#include "board/engine/BoardGrid.h"
#include "engine/Math.h"
#include "events/pass_boards/engine/PassBoardRow.h"

namespace game {

// A pass event board's grid: the engine's grid over the board's settings as they stand (a
// board may change them while it runs). It knows no pieces, only whether a cell is taken.
class PassBoardGrid {
public:
    using Taken = std::function<bool(int cell)>;

    explicit PassBoardGrid(const PassBoardRow& settings) : s_(settings) {}

    BoardGrid Engine() const { return {s_.Columns, s_.Rows, s_.Pitch, s_.Origin, &s_.ExcludedCells}; }
    int Cells() const { return Engine().Cells(); }
    int Column(int cell) const { return Engine().Column(cell); }
    int Row(int cell) const { return Engine().Row(cell); }
    int CellOf(int column, int row) const { return Engine().CellOf(column, row); }
    bool Inside(int column, int row) const { return Engine().Inside(column, row); }
    bool InsideCell(int cell) const { return Engine().InsideCell(cell); }
    bool Excluded(int cell) const { return Engine().Excluded(cell); }
    // The centre of a cell; -1 gives the point one cell left of cell 0.
    engine::Vec3 IndexChangePosition(int index) const { return Engine().Centre(index); }

    // The cells under a piece held at `p` with at least the merge overlap, largest first;
    // `own` (the dragged piece's cell) is left out.
    std::vector<PieceExchangeData> Candidates(engine::Vec3 p, int own) const { return Engine().Candidates(p, own); }
    // Where the piece displaced from the candidate's cell goes; `index` is the dragged
    // piece's former cell and `room` the board's capacity test.
    int BackExchangePieceIndex(const PieceExchangeData& candidate, int index, bool room, const Taken& taken) const {
        return Engine().BackExchangePieceIndex(candidate, index, room, taken);
    }
    // The free cell nearest to (ix, iy) by city-block distance; with `isContain`, `index`
    // counts as free. -1 when no cell qualifies.
    int BackClosestIndex(int ix, int iy, int index, bool isContain, const Taken& taken) const {
        return Engine().BackClosestIndex(ix, iy, index, isContain, taken);
    }

private:
    const PassBoardRow& s_;
};

}  // namespace game

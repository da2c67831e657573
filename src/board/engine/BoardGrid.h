#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "board/PieceExchangeData.h"
#include "core/ConfigMgr.h"
#include "engine/Math.h"

namespace game {

// The arithmetic of a merge board's grid, shared by every board: cells, their centres, the
// cells under a dropped piece, where an exchange pushes the displaced piece and the nearest
// free cell. It knows no pieces, only whether a cell is taken (`taken(cell)`).
class BoardGrid {
public:
    BoardGrid(int columns, int rows, float pitch, engine::Vec3 origin, const std::vector<int>* excluded = nullptr)
        : columns_(columns), rows_(rows), pitch_(pitch), origin_(origin), excluded_(excluded) {}

    // The 7 x 9 grid of 100 from (-300, 400) that the main board and the board events share.
    static const BoardGrid& Standard();

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int Cells() const { return columns_ * rows_; }
    int Column(int cell) const { return cell % columns_; }
    int Row(int cell) const { return cell / columns_; }
    int CellOf(int column, int row) const { return column + row * columns_; }
    bool Inside(int column, int row) const { return column >= 0 && column < columns_ && row >= 0 && row < rows_; }
    bool InsideCell(int cell) const { return cell >= 0 && cell < Cells(); }
    bool Excluded(int cell) const {
        return excluded_ && std::find(excluded_->begin(), excluded_->end(), cell) != excluded_->end();
    }
    // The centre of a cell; C-style remainder and quotient, so -1 lands one column left of cell 0.
    engine::Vec3 Centre(int cell) const {
        return {origin_.x + static_cast<float>(Column(cell)) * pitch_, origin_.y - static_cast<float>(Row(cell)) * pitch_, 0};
    }
    // The cells beside `cell` that are on the board: above, left, right, below, in that order.
    std::vector<int> Neighbours(int cell) const;

    // The cells under a piece held at `p` with at least the merge overlap, largest first; `own`
    // (the dragged piece's cell) and excluded cells are left out, and so is a point off any number.
    std::vector<PieceExchangeData> Candidates(engine::Vec3 p, int own) const;

    // The free cell nearest to (ix, iy) by city-block distance, column by column (ties keep
    // that order); with `isContain`, `index` counts as free. -1 when no cell qualifies.
    template <class Taken>
    int BackClosestIndex(int ix, int iy, int index, bool isContain, const Taken& taken) const {
        int best = -1;
        int bestDistance = 0;
        for (int c = 0; c < columns_; ++c)
            for (int r = 0; r < rows_; ++r) {
                const int cell = CellOf(c, r);
                if (Excluded(cell) || (taken(cell) && !(isContain && cell == index))) continue;
                const int distance = std::abs(c - ix) + std::abs(r - iy);
                if (best < 0 || distance < bestDistance) {
                    best = cell;
                    bestDistance = distance;
                }
            }
        return best;
    }

    // Where the piece displaced from the candidate's cell goes: on past it when the drop came
    // in diagonally, sideways or vertically, else the free cell nearest to it. `index` is the
    // dragged piece's cell (free once it leaves) and `room` false keeps the swap in place.
    template <class Taken>
    int BackExchangePieceIndex(const PieceExchangeData& candidate, int index, bool room, const Taken& taken) const {
        if (!room) return index;
        const int c = Column(candidate.index);
        const int r = Row(candidate.index);
        const int c2 = c + candidate.m_x;
        const int r2 = r + candidate.m_y;
        const auto usable = [&](int column, int row) {
            if (!Inside(column, row)) return false;
            const int cell = CellOf(column, row);
            return !Excluded(cell) && (cell == index || !taken(cell));
        };
        if (std::fabs(candidate.x - candidate.y) <= ConfigMgr::PieceExchangeDifference && usable(c2, r2)) return CellOf(c2, r2);
        if (candidate.x < candidate.y && usable(c2, r)) return CellOf(c2, r);
        if (candidate.x > candidate.y && usable(c, r2)) return CellOf(c, r2);
        return BackClosestIndex(c, r, index, true, taken);
    }

private:
    int columns_;
    int rows_;
    float pitch_;
    engine::Vec3 origin_;
    const std::vector<int>* excluded_;
};

}  // namespace game

/*
 * Turns cell numbers into positions and back, and finds where dropped or displaced pieces can go.
 * Cells count row by row from the origin, with y falling as the row grows. Candidates lists the
 * cells a held piece overlaps; one of those entries then steers BackExchangePieceIndex, which
 * falls back on BackClosestIndex. Occupancy is known only through the `taken` callback.
 */
#include "events/pass_boards/engine/PassBoardGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

bool PassBoardGrid::Excluded(int cell) const {
    return std::find(s_.ExcludedCells.begin(), s_.ExcludedCells.end(), cell) != s_.ExcludedCells.end();
}

engine::Vec3 PassBoardGrid::IndexChangePosition(int index) const {
    // C-style remainder and quotient: -1 lands one column left of cell 0.
    const int column = index % s_.Columns;
    const int row = index / s_.Columns;
    return {s_.Origin.x + static_cast<float>(column) * s_.Pitch, s_.Origin.y - static_cast<float>(row) * s_.Pitch, 0};
}

std::vector<PieceExchangeData> PassBoardGrid::Candidates(engine::Vec3 p, int own) const {
    const float u = (p.x - s_.Origin.x) / s_.Pitch;
    const float v = (s_.Origin.y - p.y) / s_.Pitch;
    // Floor comes before the cast because a cast alone would turn -0.3 into 0 instead of -1, the
    // column that Inside rejects.
    const int columns[2] = {static_cast<int>(std::floor(u)), static_cast<int>(std::ceil(u))};
    const int rows[2] = {static_cast<int>(std::floor(v)), static_cast<int>(std::ceil(v))};
    std::vector<PieceExchangeData> list;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            if (!Inside(columns[i], rows[j])) continue;
            const int cell = CellOf(columns[i], rows[j]);
            if (Excluded(cell) || cell == own) continue;
            const engine::Vec3 centre = IndexChangePosition(cell);
            // The overlap of two squares one pitch wide: with pitch 100 and a piece 30 right of
            // and 20 below the centre, it is 70 by 80, area 5600.
            const float x = s_.Pitch - std::fabs(centre.x - p.x);
            const float y = s_.Pitch - std::fabs(centre.y - p.y);
            if (x * y < ConfigMgr::PieceMergeArea) continue;
            list.push_back({cell, i == 0 ? -1 : 1, j == 0 ? -1 : 1, x, y, x * y});
        }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.area > b.area; });
    return list;
}

bool PassBoardGrid::Qualifies(int column, int row, int index, const Taken& taken) const {
    if (!Inside(column, row)) return false;
    const int cell = CellOf(column, row);
    return !Excluded(cell) && (cell == index || !taken(cell));
}

int PassBoardGrid::BackExchangePieceIndex(const PieceExchangeData& candidate, int index, bool room,
                                          const Taken& taken) const {
    if (!room) return index;
    const int tc = Column(candidate.index);
    const int tr = Row(candidate.index);
    if (std::fabs(candidate.x - candidate.y) <= ConfigMgr::PieceExchangeDifference &&
        Qualifies(tc + candidate.m_x, tr + candidate.m_y, index, taken))
        return CellOf(tc + candidate.m_x, tr + candidate.m_y);
    // The thinner overlap is the shorter way out: x 30 against y 80 with m_x 1 moves a piece from
    // column 3 to column 4 of its row. A refused diagonal also comes through here.
    if (candidate.x < candidate.y && Qualifies(tc + candidate.m_x, tr, index, taken)) return CellOf(tc + candidate.m_x, tr);
    if (candidate.x > candidate.y && Qualifies(tc, tr + candidate.m_y, index, taken)) return CellOf(tc, tr + candidate.m_y);
    return BackClosestIndex(tc, tr, index, true, taken);
}

int PassBoardGrid::BackClosestIndex(int ix, int iy, int index, bool isContain, const Taken& taken) const {
    int best = -1;
    int bestDistance = 0;
    for (int c = 0; c < s_.Columns; ++c)
        for (int r = 0; r < s_.Rows; ++r) {
            const int cell = CellOf(c, r);
            if (Excluded(cell) || (taken(cell) && !(isContain && cell == index))) continue;
            const int distance = std::abs(c - ix) + std::abs(r - iy);
            // The comparison is strict, so the first cell found wins a tie: the lower column, then
            // the lower row.
            if (best < 0 || distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    return best;
}

}  // namespace game

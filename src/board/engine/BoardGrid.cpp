/*
 * Provides the standard grid and finds the cells beside a cell or under a dropped piece. Columns
 * run towards larger x and rows towards smaller y, so row 1 of the standard grid lies at y = 300.
 */
#include "board/engine/BoardGrid.h"

namespace game {

const BoardGrid& BoardGrid::Standard() {
    static const BoardGrid grid(7, 9, 100, {-300, 400, 0});
    return grid;
}

std::vector<int> BoardGrid::Neighbours(int cell) const {
    const int c = Column(cell);
    const int r = Row(cell);
    std::vector<int> around;
    around.reserve(4);
    // The column tests stop a step from wrapping into another row: cell 6 of the standard grid
    // gives 5 and 13, not 7.
    if (r > 0) around.push_back(cell - columns_);
    if (c > 0) around.push_back(cell - 1);
    if (c < columns_ - 1) around.push_back(cell + 1);
    if (r < rows_ - 1) around.push_back(cell + columns_);
    return around;
}

std::vector<PieceExchangeData> BoardGrid::Candidates(engine::Vec3 p, int own) const {
    const float u = (p.x - origin_.x) / pitch_;
    const float v = (origin_.y - p.y) / pitch_;
    // Converting NaN or infinity to int is undefined, so such a point yields no candidates.
    if (!std::isfinite(u) || !std::isfinite(v)) return {};
    const int columns[2] = {static_cast<int>(std::floor(u)), static_cast<int>(std::ceil(u))};
    const int rows[2] = {static_cast<int>(std::floor(v)), static_cast<int>(std::ceil(v))};
    std::vector<PieceExchangeData> list;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            if (!Inside(columns[i], rows[j])) continue;
            const int cell = CellOf(columns[i], rows[j]);
            if (cell == own || Excluded(cell)) continue;
            const engine::Vec3 centre = Centre(cell);
            // x and y are the sides of the overlap: on the standard grid a piece at (-270, 380)
            // covers 70 x 80 = 5600 of cell 0 and 30 x 80 = 2400 of cell 1.
            const float x = pitch_ - std::fabs(p.x - centre.x);
            const float y = pitch_ - std::fabs(p.y - centre.y);
            if (x * y < ConfigMgr::PieceMergeArea) continue;
            list.push_back({cell, i == 0 ? -1 : 1, j == 0 ? -1 : 1, x, y, x * y});
        }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.area > b.area; });
    return list;
}

}  // namespace game

#include "events/board_events/EventBoardGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "events/board_events/EventPieceMap.h"

namespace game {

engine::Vec3 EventBoardGrid::Centre(int cell) {
    return {static_cast<float>(Column(cell)) * 100 - 300, 400 - static_cast<float>(Row(cell)) * 100, 0};
}

std::vector<PieceExchangeData> EventBoardGrid::Candidates(int own, engine::Vec3 p) {
    const float cx = (p.x + 300) / 100;
    const float ry = (400 - p.y) / 100;
    const int columns[2] = {static_cast<int>(std::floor(cx)), static_cast<int>(std::ceil(cx))};
    const int rows[2] = {static_cast<int>(std::floor(ry)), static_cast<int>(std::ceil(ry))};
    std::vector<PieceExchangeData> list;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (!OnBoard(columns[i], rows[j])) continue;
            const int cell = columns[i] + kColumns * rows[j];
            const engine::Vec3 c = Centre(cell);
            const float dx = 100 - std::fabs(p.x - c.x);
            const float dy = 100 - std::fabs(p.y - c.y);
            if (dx * dy < kMergeArea || cell == own) continue;
            list.push_back({cell, i == 0 ? -1 : 1, j == 0 ? -1 : 1, dx, dy, dx * dy});
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.area > b.area; });
    return list;
}

// Column by column, nearest by Manhattan distance; ties keep the column order.
int EventBoardGrid::BackClosestIndex(const EventPieceMap& pieces, int ix, int iy, int index, bool isContain) {
    int best = -1;
    int bestDistance = 0;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const int cell = c + kColumns * r;
            if (pieces.Contains(cell) && !(isContain && cell == index)) continue;
            const int distance = std::abs(c - ix) + std::abs(r - iy);
            if (best < 0 || distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    }
    return best;
}

int EventBoardGrid::BackExchangePieceIndex(const EventPieceMap& pieces, const PieceExchangeData& info, int index) {
    if (pieces.Count() >= kCells) return index;
    const int c = Column(info.index);
    const int r = Row(info.index);
    const int c2 = c + info.m_x;
    const int r2 = r + info.m_y;
    const auto acceptable = [&](int column, int row) {
        if (!OnBoard(column, row)) return false;
        const int k = column + kColumns * row;
        return k == index || !pieces.Contains(k);
    };
    if (std::fabs(info.x - info.y) <= kExchangeDifference && acceptable(c2, r2)) return c2 + kColumns * r2;
    if (info.x < info.y && acceptable(c2, r)) return c2 + kColumns * r;
    if (info.x > info.y && acceptable(c, r2)) return c + kColumns * r2;
    return BackClosestIndex(pieces, c, r, index, true);
}

}  // namespace game

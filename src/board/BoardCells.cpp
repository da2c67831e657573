#include "board/BoardCells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/Piece.h"
#include "board/PieceMap.h"
#include "core/ConfigMgr.h"

namespace game {

engine::Vec3 BoardCells::Centre(int cell) {
    return {static_cast<float>(Column(cell)) * kCell - 300, 400 - static_cast<float>(Row(cell)) * kCell, 0};
}

std::vector<PieceExchangeData> BoardCells::DropCandidates(const Piece& piece, engine::Vec3 p) {
    const float cx = (p.x + 300) / kCell;
    const float ry = (400 - p.y) / kCell;
    if (!std::isfinite(cx) || !std::isfinite(ry)) return {};
    const int columns[2] = {static_cast<int>(std::floor(cx)), static_cast<int>(std::ceil(cx))};
    const int rows[2] = {static_cast<int>(std::floor(ry)), static_cast<int>(std::ceil(ry))};
    std::vector<PieceExchangeData> list;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            if (!OnBoard(columns[i], rows[j])) continue;
            const int cell = columns[i] + kColumns * rows[j];
            const engine::Vec3 centre = Centre(cell);
            const float d = kCell - std::abs(p.x - centre.x);
            const float e = kCell - std::abs(p.y - centre.y);
            const float area = d * e;
            if (area < ConfigMgr::PieceMergeArea || cell == piece.Data.Index) continue;
            list.push_back({cell, i == 0 ? -1 : 1, j == 0 ? -1 : 1, d, e, area});
        }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.area > b.area; });
    return list;
}

const PieceExchangeData* BoardCells::MergePartner(const PieceMap& pieces, const Piece& piece,
                                                  const std::vector<PieceExchangeData>& list) {
    for (const PieceExchangeData& c : list) {
        const Piece* target = pieces.Find(c.index);
        if (target && !target->IsOperate() && piece.IsMerge(target->Data.ItemId) && target->IsMerge(piece.Data.ItemId))
            return &c;
    }
    return nullptr;
}

int BoardCells::BackExchangePieceIndex(const PieceMap& pieces, const PieceExchangeData& info, int index) {
    const int c = Column(info.index);
    const int r = Row(info.index);
    const int tx = c + info.m_x;
    const int ty = r + info.m_y;
    auto usable = [&pieces, index](int column, int row) {
        if (!OnBoard(column, row)) return false;
        const int k = column + kColumns * row;
        return k == index || !pieces.Contains(k);
    };
    if (pieces.Count() >= kCells) return index;
    if (std::abs(info.x - info.y) <= ConfigMgr::PieceExchangeDifference && usable(tx, ty)) return tx + kColumns * ty;
    if (info.x < info.y && usable(tx, r)) return tx + kColumns * r;
    if (info.x > info.y && usable(c, ty)) return c + kColumns * ty;
    return BackClosestIndex(pieces, c, r, index, true);
}

int BoardCells::BackClosestIndex(const PieceMap& pieces, int ix, int iy, int index, bool isContain) {
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            const int cell = i + kColumns * j;
            if (pieces.Contains(cell) && !(isContain && cell == index)) continue;
            const int distance = std::abs(i - ix) + std::abs(j - iy);
            if (best < 0 || distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    return best;
}

}  // namespace game

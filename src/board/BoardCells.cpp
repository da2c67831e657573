/*
 * Joins the pure grid arithmetic of BoardGrid and BoardDrops to the live pieces: the grid knows no
 * pieces, so occupancy is passed in as a test on the piece map.
 */
#include "board/BoardCells.h"

#include "board/Piece.h"
#include "board/PieceMap.h"
#include "board/engine/BoardDrops.h"
#include "board/engine/BoardGrid.h"

namespace game {
engine::Vec3 BoardCells::Centre(int cell) { return BoardGrid::Standard().Centre(cell); }

std::vector<PieceExchangeData> BoardCells::DropCandidates(const Piece& piece, engine::Vec3 p) {
    return BoardGrid::Standard().Candidates(p, piece.Data.Index);
}

const PieceExchangeData* BoardCells::MergePartner(const PieceMap& pieces, const Piece& piece,
                                                  const std::vector<PieceExchangeData>& list) {
    // A target whose IsOperate is true is refused as a partner, even if it lies under the dragged
    // piece.
    return BoardDrops::MergePartner(pieces, piece, list, [](const Piece& target) { return !target.IsOperate(); });
}

int BoardCells::BackExchangePieceIndex(const PieceMap& pieces, const PieceExchangeData& info, int index) {
    // The third argument tells whether a free cell exists: true with 62 pieces on the 63 cells,
    // false with 63.
    return BoardGrid::Standard().BackExchangePieceIndex(info, index, pieces.Count() < kCells, [&pieces](int cell) { return pieces.Contains(cell); });
}

int BoardCells::BackClosestIndex(const PieceMap& pieces, int ix, int iy, int index, bool isContain) {
    return BoardGrid::Standard().BackClosestIndex(ix, iy, index, isContain, [&pieces](int cell) { return pieces.Contains(cell); });
}

}  // namespace game

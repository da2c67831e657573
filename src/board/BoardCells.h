#pragma once

#include <vector>

#include "board/PieceExchangeData.h"
#include "engine/Math.h"

namespace game {

class Piece;
class PieceMap;

// The 7 x 9 grid's arithmetic: a cell's column, row and centre, the cells a dropped piece
// covers, its merge partner among them, and the free cell nearest to a point.
class BoardCells {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 9;
    static constexpr int kCells = kColumns * kRows;
    static constexpr float kCell = 100;

    static int Column(int cell) { return cell % kColumns; }
    static int Row(int cell) { return cell / kColumns; }
    static bool OnBoard(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
    static engine::Vec3 Centre(int cell);

    // The cells under a piece held at `p`, largest overlap first; its own cell is left out.
    static std::vector<PieceExchangeData> DropCandidates(const Piece& piece, engine::Vec3 p);
    static const PieceExchangeData* MergePartner(const PieceMap& pieces, const Piece& piece,
                                                 const std::vector<PieceExchangeData>& list);
    // Where the piece pushed away by an exchange goes; `index` is the dragged piece's cell.
    static int BackExchangePieceIndex(const PieceMap& pieces, const PieceExchangeData& info, int index);
    // The free cell nearest to (ix, iy); with `isContain`, cell `index` counts as free.
    static int BackClosestIndex(const PieceMap& pieces, int ix, int iy, int index, bool isContain);
};

}  // namespace game

#pragma once

#include "core/CellMap.h"

namespace game {

class Piece;

// The main board's cell -> piece map, 7 x 9 cells.
class PieceMap : public CellMap<Piece> {
public:
    static constexpr int kCells = 63;

    PieceMap() : CellMap(kCells) {}
};

}  // namespace game

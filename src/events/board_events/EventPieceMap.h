#pragma once

#include "core/CellMap.h"

namespace game {

class EventPiece;

// A board event's cell -> piece map, 7 x 9 cells like the main board.
class EventPieceMap : public CellMap<EventPiece> {
public:
    static constexpr int kCells = 63;

    EventPieceMap() : CellMap(kCells) {}
    static bool Valid(int cell) { return cell >= 0 && cell < kCells; }
};

}  // namespace game

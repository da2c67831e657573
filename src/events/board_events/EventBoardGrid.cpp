/*
 * Forwards event-board geometry to the shared standard BoardGrid, with the piece map answering
 * which cells are taken.
 */
#include "events/board_events/EventBoardGrid.h"

#include "board/engine/BoardGrid.h"
#include "events/board_events/EventPieceMap.h"

namespace game {
engine::Vec3 EventBoardGrid::Centre(int cell) { return BoardGrid::Standard().Centre(cell); }

// The shared grid takes the point first and the cell second.
std::vector<PieceExchangeData> EventBoardGrid::Candidates(int own, engine::Vec3 p) { return BoardGrid::Standard().Candidates(p, own); }

int EventBoardGrid::BackClosestIndex(const EventPieceMap& pieces, int ix, int iy, int index, bool isContain) {
    return BoardGrid::Standard().BackClosestIndex(ix, iy, index, isContain, [&pieces](int cell) { return pieces.Contains(cell); });
}

int EventBoardGrid::BackExchangePieceIndex(const EventPieceMap& pieces, const PieceExchangeData& info, int index) {
    // The third argument says whether a free cell is left: true up to 62 pieces, false at 63.
    return BoardGrid::Standard().BackExchangePieceIndex(info, index, pieces.Count() < kCells, [&pieces](int cell) { return pieces.Contains(cell); });
}

}  // namespace game

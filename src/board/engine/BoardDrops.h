#pragma once

#include <vector>

#include "board/PieceExchangeData.h"

namespace game {

// The drop search and the exchange every board runs over its cell -> piece map (a CellMap);
// the order of the outcomes (merge, feed, swap, move, back) and who may take part stay in each
// board's rules.
namespace BoardDrops {

// The query: the first candidate whose piece merges with the dragged one both ways, or null.
// `usable(target)` tells a piece that may take a drop now (not landing, not leaving).
template <class Map, class Piece, class Usable>
const PieceExchangeData* MergePartner(const Map& pieces, const Piece& piece, const std::vector<PieceExchangeData>& list,
                                      const Usable& usable) {
    for (const PieceExchangeData& c : list) {
        const Piece* target = pieces.Find(c.index);
        if (target && usable(*target) && piece.IsMerge(target->Data.ItemId) && target->IsMerge(piece.Data.ItemId)) return &c;
    }
    return nullptr;
}

// The exchange: the dragged piece takes `cell` and the piece there goes to `to`. The map's walk
// (and so the saved list) takes the two in this order on every board.
template <class Map, class Piece>
void Exchange(Map& pieces, Piece& dragged, int cell, Piece& displaced, int to) {
    pieces.Remove(dragged.Data.Index);
    pieces.Remove(cell);
    pieces.Add(cell, &dragged);
    pieces.Add(to, &displaced);
    dragged.Data.Index = cell;
    displaced.Data.Index = to;
}

// A move onto a free cell.
template <class Map, class Piece>
void Move(Map& pieces, Piece& piece, int cell) {
    pieces.Remove(piece.Data.Index);
    pieces.Add(cell, &piece);
    piece.Data.Index = cell;
}

}  // namespace BoardDrops

}  // namespace game

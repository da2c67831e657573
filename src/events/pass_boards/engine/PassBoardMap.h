#pragma once

#include "core/CellMap.h"

namespace game {

class PassPiece;

// A pass event board's cell -> piece map, of the size its grid gives.
class PassBoardMap : public CellMap<PassPiece> {
public:
    using CellMap::CellMap;
};

}  // namespace game

#pragma once

#include <string>

namespace game {

struct ConfigMgr {
    static inline const std::string PiecePool = "Piece";
    static inline const std::string TreasurePiecePool = "TreasurePiece";
};

}  // namespace game

#pragma once

namespace game {

// State of one board piece; saved as its number.
enum class PieceState : int {
    Normal = 0,
    Bubble = 1,
    Disable = 2,
    Boxed = 3,
    Unlock = 4,
    Burial = 5,
};

}  // namespace game

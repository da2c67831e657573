#pragma once

namespace game {

// Kinds of the floating texts over the board.
enum class CheckerboardPanelTextType : int {
    EmptyPiece = 0,
    Charge = 1,
    Knapsack = 2,
    Open = 3,
    NoneSave = 4,
    Lock = 5,
    NoUnlock = 6,
    Bat = 7,
};

}  // namespace game

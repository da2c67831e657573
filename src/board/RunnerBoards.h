#pragma once

#include <functional>
#include <string>

namespace game {

// The boards the headless runner taps and prints: the main board and every event board. The
// runner acts on the topmost one showing; event boards open over the main board, so a board
// added later lies above one added earlier.
struct RunnerBoard {
    std::string name;  // adding a board of the same name again replaces it
    std::function<bool()> showing;
    // The screen point of a cell of this board's own grid; false for a cell outside it.
    std::function<bool(int cell, float& x, float& y)> cellPoint;
    std::function<std::string()> describe;
};

class RunnerBoards {
public:
    static void Add(RunnerBoard board);
    static bool CellPoint(int cell, float& x, float& y);
    static std::string Describe();
};

}  // namespace game

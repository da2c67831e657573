#pragma once

namespace game {

class CanvasMgr;

// Connects the level puzzles to the tutorial overlay: the steps that call back into the Triple
// map and board.
class PuzzleWiring {
public:
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

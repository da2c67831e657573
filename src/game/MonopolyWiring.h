#pragma once

namespace game {

class CanvasMgr;

// Connects the dice board to the parts that feed and open it: the order feed, the strip's badge,
// the panel manager's pending check and role check, and the tutorial overlay's step on the board.
class MonopolyWiring {
public:
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

#pragma once

namespace game {

class CanvasMgr;
class Interface;

// Connects the dice board to the parts that feed and open it: the order feed, the strip's badge,
// the panel manager's pending check and role check, the tutorial overlay's step on the board,
// the stage pop-up's mode, and the end step's pass payout.
class MonopolyWiring {
public:
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

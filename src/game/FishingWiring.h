#pragma once

namespace game {

class CanvasMgr;

// Connects the Fishing and Treasuremap boards to what feeds and starts them: the main board's
// producer outputs, the panel manager's last pending check and the tutorial overlay's step on
// the Fishing board.
class FishingWiring {
public:
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

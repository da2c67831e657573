#pragma once

namespace game {

class CanvasMgr;

// Connects the tutorial overlay's hooks to the top bar, the main board and the game screen's
// login button, and registers the board's guide steps that the overlay's button runs.
class TutorialWiring {
public:
    static void Connect(CanvasMgr& mgr);
};

}  // namespace game

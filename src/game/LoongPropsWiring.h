#pragma once

namespace game {

class CanvasMgr;

// Plugs the prop bar, the buffs and the one-second timer into the Loong board, and the start,
// pick, lives and finish panels into the game: their classes, the tutorial's second step.
class LoongPropsWiring {
public:
    // After the battle's wiring: play resuming first lets a retreat that waited start.
    static void Connect();
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

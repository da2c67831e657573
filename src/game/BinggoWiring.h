#pragma once

namespace game {

class CanvasMgr;
class Interface;

// Connects the card to the parts that feed and open it: the producers' energy, the reward
// route for balls, the top bar's first card and level gate, the strip's card and the
// tutorial's step on the panel.
class BinggoWiring {
public:
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    // The reward route, the producers' feed and the strip's card, once per process.
    static void ConnectRoutes();
};

}  // namespace game

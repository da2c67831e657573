#pragma once

namespace game {

class CanvasMgr;
class Interface;

// Connects the table to the parts that feed and open it: the merges' balls with their flight
// to the strip card, the top bar's track gate, the strip's card and the tutorial's steps on
// the table.
class PinballWiring {
public:
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    // The merges' feed and the strip's card, once per process.
    static void ConnectRoutes();
};

}  // namespace game

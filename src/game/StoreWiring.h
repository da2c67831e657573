#pragma once

namespace game {

class CanvasMgr;
class Interface;

// Connects the store to the parts that call it: the panel manager's start-up check of the
// limited pack, the HUD's piggy-bank widget and limited-pack icon.
class StoreWiring {
public:
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The Seabed dive: its map, its notice and strip card, the oxygen of handed-in orders, the
// orders' oxygen badge, its map's tutorial step and the end settled over an open map.
class SeabedModule {
public:
    static void Install(EventStage& stage);

private:
    static void AddRows();
    static void ConnectRoutes();
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

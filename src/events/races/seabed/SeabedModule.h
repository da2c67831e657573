#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The Seabed dive: its map, its notice and strip card, the oxygen of handed-in orders, the
// orders' oxygen badge and its map's tutorial step.
class SeabedModule {
public:
    static void Install(EventStage& stage);

private:
    static void ConnectRoutes();
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

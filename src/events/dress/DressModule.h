#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The Dress event's one entry point.
class DressModule {
public:
    static void Install(EventStage& stage);
    // Its rows in the shared tables: the top bar's and its button's.
    static void AddRows();

private:
    static void ConnectRoutes();
    static void ConnectInterface(Interface& hud);
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

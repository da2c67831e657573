#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The two dig boards, Garden and Search: their classes, the start's layout, the strip's cards,
// the orders' tools (with the other dig events') and the boards' tutorial steps.
class DigModule {
public:
    static void Install(EventStage& stage);

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    // The strip's cards, once per process.
    static void ConnectRoutes();
};

}  // namespace game

#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The trees in the game: their classes, the board's coin drop and count, the strip's card, the
// top bar's tree count and end clean-up, and the start check.
class ChristmasTreeModule {
public:
    static void Install(EventStage& stage);

    // The stages' steps, also for fixtures that build only a part of the game.
    static void AddRows();
    static void ConnectRoutes();
    static void ConnectInterface(Interface& hud);
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The grid shooter in the game: its classes, the shots orders earn, the top bar's level gate,
// the strip's card and the tutorial's step on the board.
class FortuneModule {
public:
    static void Install(EventStage& stage);

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    static void ConnectRoutes();
};

}  // namespace game

#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// Bingo in the game: its classes, the balls' reward route, the producers' feed, the strip's
// card, the top bar's first board and track gate, and the tutorial's step on the board.
class BinggoModule {
public:
    static void Install(EventStage& stage);

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    // The balls' route every time; the producers' feed and the strip's card once per process.
    static void ConnectRoutes();

private:
    // Its rows in the shared tables: the top bar's, its button's, the code jump's, the tutorial's,
    // the board's ticking widgets'.
    static void AddRows();
};

}  // namespace game

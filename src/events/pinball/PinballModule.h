#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The table game in the game: its classes, the merges' balls with their flight to the strip
// card, the top bar's track gate, the strip's card and the tutorial's steps on the table.
class PinballModule {
public:
    static void Install(EventStage& stage);

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    // The merges' feed and the strip's card, once per process.
    static void ConnectRoutes();

private:
    // Its rows in the shared tables: the top bar's, its button's, the code jump's, the tutorial's,
    // the board's ticking widgets'.
    static void AddRows();
};

}  // namespace game

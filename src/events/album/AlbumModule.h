#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The card album: its classes, the card packs' draw behind the board's one gate, the season's
// clock and red dot in the top bar, the album button after the downloads, its guide steps and
// the second steps of its openers.
class AlbumModule {
public:
    static void Install(EventStage& stage);
    // Its rows in the shared tables: the season's row and clock, its guide step, the stars,
    // cameras and cards a reward pays, the season's orders and the older album's conversion.
    static void AddRows();

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    static void ConnectRoutes();
};

}  // namespace game

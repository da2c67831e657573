#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The darts game in the game: its classes, the darts spent energy earns, the top bar's level
// gate, the strip's card and the tutorial's step on the wall.
class BalloonModule {
public:
    static void Install(EventStage& stage);
    // Its rows in the shared tables: the activity, its button, its code's jump, its guide step,
    // its strip widget's tick and the darts a reward pays.
    static void AddRows();

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    static void ConnectRoutes();
};

}  // namespace game

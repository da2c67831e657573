#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The colour-code game in the game: its classes, the orders' points and their badge, the
// strip's card and the panel's guide step.
class DrawModule {
public:
    static void Install(EventStage& stage);
    // Its rows in the shared tables: the activity, its button, its panels' fixed flags, its
    // code's jump, its guide step, its strip widget's tick and the colour points a reward pays.
    static void AddRows();

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectRoutes();
};

}  // namespace game

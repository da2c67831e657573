#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The line board in the game: its classes, the strip's card with its tip from the board's
// Normal pieces, the board's guide step and the reward panel's second step.
class MagicModule {
public:
    static void Install(EventStage& stage);
    // Its rows in the shared tables: the activity, its button, its code's jump, its guide step and
    // its strip widget's tick.
    static void AddRows();

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectRoutes();
};

}  // namespace game

#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The prize draws in the game: their classes, their rows and the start check.
class BlindboxModule {
public:
    static void Install(EventStage& stage);
    // Its rows in the shared tables: the activity, its button and its code's jump.
    static void AddRows();

    // The stage's step, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The prize draws in the game: their classes and the start check.
class BlindboxModule {
public:
    static void Install(EventStage& stage);

    // The stage's step, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

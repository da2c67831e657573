#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The card duel for new players in the game: its classes, its button and the top bar's dot on it,
// and the tutorial's step before the robot's first move. It has no schedule; the top bar's
// button opens it.
class PushingModule {
public:
    static void Install(EventStage& stage);
    static void AddRows();

    // The scene's step, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

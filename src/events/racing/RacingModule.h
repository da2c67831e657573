#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The race against a timed rival in the game: its classes, the strip's card and its hand-ins,
// the first race at the event's start, the tutorial's steps on the road and the ranking's rival.
class RacingModule {
public:
    static void Install(EventStage& stage);
    // Its rows in the shared tables: the activity, its button, its code's jump, its guide steps
    // and its strip widget's tick.
    static void AddRows();

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    // The strip's card and its board counts, once per process.
    static void ConnectRoutes();
};

}  // namespace game

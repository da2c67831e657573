#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The dig-down board (Activity::Archaeology): its classes, its first board, the offer switch and the
// orders' shovels.
class ArchaeologyModule {
public:
    static void Install(EventStage& stage);

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

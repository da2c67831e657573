#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The Anna ladder and the level-up pack: their panels, the bat marks and merge points on the
// main board, the ladder's strip card, the board's clean-up at the end and the pack button.
class AnnaModule {
public:
    static void Install(EventStage& stage);

private:
    static void AddRows();
    static void ConnectRoutes();
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

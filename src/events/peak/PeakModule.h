#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The Peak ranking race, which has no activity number: its classes, its button and set-up step,
// the top bar's Peak hooks, the panels' second steps and the ranking's tutorial steps.
class PeakModule {
public:
    static void Install(EventStage& stage);
    static void AddRows();
    // Its panels' second steps and its tutorial operations, on the ranking and the main board.
    static void Connect(CanvasMgr& canvas);

private:
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

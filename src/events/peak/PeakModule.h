#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The Peak ranking race, which has no activity number: its classes, the top bar's Peak hooks,
// the panels' second steps and the ranking's tutorial step.
class PeakModule {
public:
    static void Install(EventStage& stage);

private:
    static void ConnectInterface(Interface& hud);
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

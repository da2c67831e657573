#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// Spot the difference and find the goods, one line for the twins: their rows, their end rewards
// for the top bar, their maps' tutorial steps and the day's free videos.
class SpotModule {
public:
    static void Install(EventStage& stage);

    static void ConnectInterface(Interface& hud);
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

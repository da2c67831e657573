#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The collection events' one entry point, for Halloween and ThanksGiving: their classes, the
// currency counters and order feeds, the strip cards and order badges, the plots' follow-ups,
// the HUD's day plan and collection size, the first-meeting checks and the main panel's guide.
class HalloweenModule {
public:
    static void Install(EventStage& stage);
    // The tutorial's steps on the board's widgets of the two events (HalloweenGuideInit, ...),
    // also for fixtures that build only the board and its guide.
    static void ConnectBoardSteps(CanvasMgr& canvas);

private:
    static void AddRows();
    static void ConnectRoutes();
    static void ConnectInterface(Interface& hud);
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

#pragma once

#include "ui/DailyReset.h"

namespace game {

class CanvasMgr;
class Interface;

// Connects the board events (Alice, Wizard, Easter) to the panel manager's pending checks, the
// daily reset's shop steps and the HUD's board-event hooks.
class BoardEventWiring {
public:
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    static void AddDailySteps(CanvasMgr& canvas, DailyReset::Steps& steps);
};

}  // namespace game

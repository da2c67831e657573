#pragma once

#include "ui/DailyReset.h"

namespace game {

class CanvasMgr;
class Interface;

// Connects the season pass and the daily sign-in: the pass's pending check, its drops and points
// on the main board, its card on the strip and the points' flight there, its end on the top bar,
// and the sign-in's daily roll.
class SeasonWiring {
public:
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    static void AddDailySteps(CanvasMgr& canvas, DailyReset::Steps& steps);

private:
    static void InstallBoardHooks();
};

}  // namespace game

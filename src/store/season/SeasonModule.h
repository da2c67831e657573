#pragma once

#include "ui/DailyReset.h"

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The season pass and the daily sign-in in the game: their classes, the pass's pending check,
// its drops and points on the main board, its card on the strip and the points' flight there,
// its end on the top bar, and the sign-in's daily roll.
class SeasonModule {
public:
    static void Install(EventStage& stage);

    static void AddRows();
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    static void AddDailySteps(CanvasMgr& canvas, DailyReset::Steps& steps);

private:
    static void InstallBoardHooks();
};

}  // namespace game

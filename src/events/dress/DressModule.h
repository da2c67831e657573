#pragma once

#include "ui/DailyReset.h"

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The Dress event's one entry point.
class DressModule {
public:
    static void Install(EventStage& stage);
    // Its rows in the shared tables: the top bar's and its button's.
    static void AddRows();
    // Its renewal at a new day: the videos watched for the pick panel's fourth pick.
    static void AddDailySteps(CanvasMgr& canvas, DailyReset::Steps& steps);

private:
    static void ConnectRoutes();
    static void ConnectInterface(Interface& hud);
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

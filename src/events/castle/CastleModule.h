#pragma once

#include "ui/DailyReset.h"

namespace game {

class CanvasMgr;
class EventStage;
class Interface;
struct CastleRow;

// The task track's one entry point, for Castle and Fruit: their classes, the merge feed and
// strip buttons, the top bar's first deal, currency feed and pick windows, the main panel's
// guide hand-off and the daily refresh.
class CastleModule {
public:
    static void Install(EventStage& stage);

private:
    static void AddRows();
    static void ConnectRoutes();
    static void ConnectInterface(Interface& hud);
    static void Connect(CanvasMgr& canvas);
    static void AddDailySteps(CanvasMgr& canvas, DailyReset::Steps& steps);
    static bool PickShown(const CastleRow& row, Interface* hud, int start, int time);
};

}  // namespace game

#pragma once

#include "ui/DailyReset.h"

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The Treasure ice board: its classes, the strip's card, the orders' hammers and its card's
// refreshes.
class TreasureModule {
public:
    static void Install(EventStage& stage);

    // The stages' steps, also for fixtures that build only a part of the game.
    static void AddRows();
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    static void AddDailySteps(CanvasMgr& canvas, DailyReset::Steps& steps);
};

}  // namespace game

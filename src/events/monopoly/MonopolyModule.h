#pragma once

#include <string>

#include "ui/DailyReset.h"

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The dice event in the game: its classes, the orders' dice feed, the strip's badge, the panel
// manager's checks, the tutorial's step and the pass rewards paid at its end.
class MonopolyModule {
public:
    static void Install(EventStage& stage);

    // The stages' steps, also for fixtures that build only a part of the game.
    static void AddRows();
    static void ConnectStrip();
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    static void AddDailySteps(CanvasMgr& canvas, DailyReset::Steps& steps);

private:
    // The end's payouts: the pass rewards owed, then the leftover dice as gold.
    static void PayPass();
    static void PayDice(Interface& hud, CanvasMgr& mgr, const std::string& rewardPanel);
    static constexpr int kSupplementForm = 1;  // the supplement panel's form that shows the dice's gold
};

}  // namespace game

#pragma once

#include "ui/DailyReset.h"

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The board events (Alice, Wizard, Easter, one implementation) in the game: their classes, the
// panel manager's pending checks, the daily reset's shop steps, the strip's cards and the HUD's
// board-event hooks.
class BoardEventsModule {
public:
    static void Install(EventStage& stage);
    // Their rows in the shared tables: the top bar's, the buttons', the openers', the overlay's
    // steps, the board's ticks, the reward kinds' and the event boards'.
    static void AddRows();

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    static void AddDailySteps(CanvasMgr& canvas, DailyReset::Steps& steps);
};

}  // namespace game

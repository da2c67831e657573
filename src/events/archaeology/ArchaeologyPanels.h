#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The dig-down side panels: start (a pass start row), rules, the two shovel offers, the
// milestone list, the end payout and the order-strip card. The event's module installs them.
class ArchaeologyPanels {
public:
    static void Install(EventStage& stage);

    // The stages' steps, also for fixtures that build only a part of the game.
    static void Register();
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

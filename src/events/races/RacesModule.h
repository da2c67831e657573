#pragma once

namespace game {

class CanvasMgr;
class EventStage;
class Interface;

// The Sailboat and Sand races and the Bailey track, one family over one coin feed: their
// classes, the feed of coins and orders, the board's cards, the panel manager's race list, the
// race panel's lanes and the tutorials' steps.
class RacesModule {
public:
    static void Install(EventStage& stage);

private:
    static void AddRows();
    static void ConnectRoutes();
    static void ConnectInterface(Interface& hud);
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game

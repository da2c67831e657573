#pragma once

namespace game {

class EventStage;
class Interface;

// The farm in the game: the orders' feed of its task track, the top bar's first board and the
// tutorial's steps on its board.
class FarmModule {
public:
    static void Install(EventStage& stage);

    static void Connect();
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

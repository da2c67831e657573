#pragma once

namespace game {

class EventStage;
class Interface;

// The cake event in the game: the orders' feed of its chest and the top bar's first board.
class CakeModule {
public:
    static void Install(EventStage& stage);

    static void Connect();
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

#pragma once

namespace game {

class EventStage;
class Interface;

// The dinosaur dig in the game: the orders' feed of its task track and the top bar's first
// board.
class DinosaurModule {
public:
    static void Install(EventStage& stage);

    static void Connect();
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

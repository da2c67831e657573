#pragma once

namespace game {

class Interface;

// Connects the pass event boards to the game: the order feed of the Cake chest and the HUD's
// hook that lays out the Cake event's first board.
class PassBoardWiring {
public:
    static void Connect();
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

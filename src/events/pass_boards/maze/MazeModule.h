#pragma once

namespace game {

class EventStage;
class Interface;

// The maze in the game: the producers' finds dropped into its chest, the top bar's first board
// and its button's way to the pass panel, and the tutorial's step on its board.
class MazeModule {
public:
    static void Install(EventStage& stage);

    static void Connect();
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

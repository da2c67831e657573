#pragma once

namespace game {

class EventStage;
class Interface;

// The jigsaw in the game: the producers' pieces dropped into its chest, the top bar's first
// board and the tutorial's step on its board.
class JigsawModule {
public:
    static void Install(EventStage& stage);

    static void Connect();
    static void ConnectInterface(Interface& hud);
};

}  // namespace game

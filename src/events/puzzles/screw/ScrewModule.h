#pragma once

namespace game {

class EventStage;

// The Screw puzzle in the game: its panels and its rows of the puzzles' shared panels.
class ScrewModule {
public:
    static void Install(EventStage& stage);
};

}  // namespace game

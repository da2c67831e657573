#pragma once

namespace game {

class EventStage;

// The CatchGoose puzzle in the game: its panels and its rows of the puzzles' shared panels.
class CatchGooseModule {
public:
    static void Install(EventStage& stage);
};

}  // namespace game

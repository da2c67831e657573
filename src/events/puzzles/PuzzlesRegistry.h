#pragma once

namespace game {

// Lets assets name the level puzzles' classes and adds each puzzle's rows to the shared lives,
// finish and pack panels.
class PuzzlesRegistry {
public:
    static void Register();
};

}  // namespace game

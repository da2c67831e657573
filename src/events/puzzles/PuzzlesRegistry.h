#pragma once

namespace game {

// Lets assets name the panels every puzzle shares: lives, finish and pack.
class PuzzlesRegistry {
public:
    static void Register();
};

}  // namespace game

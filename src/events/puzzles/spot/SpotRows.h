#pragma once

namespace game {

// The spot events' panels, and their rows in the puzzles' shared lives, revive and magnifier
// pack panels.
class SpotRows {
public:
    static void Register();
};

}  // namespace game

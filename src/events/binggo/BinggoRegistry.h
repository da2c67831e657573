#pragma once

namespace game {

// Lets assets name the card's classes: its five panels, the cell and the strip card.
class BinggoRegistry {
public:
    static void Register();
};

}  // namespace game

#pragma once

namespace game {

// Lets assets name the dice event's classes: the board, the slot machine and the panels around it.
class MonopolyRegistry {
public:
    static void Register();
};

}  // namespace game

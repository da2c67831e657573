#pragma once

namespace game {

// Lets assets name the dice board's classes: its panel and the slot machine.
class MonopolyRegistry {
public:
    static void Register();
};

}  // namespace game

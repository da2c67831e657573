#pragma once

namespace game {

// Lets the Loong bundle's assets name the board's classes.
class LoongRegistry {
public:
    static void Register();
};

}  // namespace game

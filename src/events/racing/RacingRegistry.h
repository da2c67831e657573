#pragma once

namespace game {

// Lets assets name the race's classes: the road, its four side panels and the strip card.
class RacingRegistry {
public:
    static void Register();
};

}  // namespace game

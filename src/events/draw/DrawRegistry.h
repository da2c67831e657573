#pragma once

namespace game {

// The colour-code game's classes, by the names its assets give them.
class DrawRegistry {
public:
    static void Register();
};

}  // namespace game

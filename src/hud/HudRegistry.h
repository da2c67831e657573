#pragma once

namespace game {

// Lets panel assets name the top bar's level-up panels and rating prompt. Register before the first such asset is read.
class HudRegistry {
public:
    static void Register();
};

}  // namespace game

#pragma once

namespace game {

// The component classes the grid shooter's assets name.
class FortuneRegistry {
public:
    static void Register();
};

}  // namespace game

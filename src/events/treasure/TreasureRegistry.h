#pragma once

namespace game {

// The component classes the ice board's assets name.
class TreasureRegistry {
public:
    static void Register();
};

}  // namespace game

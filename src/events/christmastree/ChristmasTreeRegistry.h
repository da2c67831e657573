#pragma once

namespace game {

// The component classes the trees' assets name.
class ChristmasTreeRegistry {
public:
    static void Register();
};

}  // namespace game

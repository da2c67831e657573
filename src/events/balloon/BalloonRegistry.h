#pragma once

namespace game {

// The component classes the darts game's assets name.
class BalloonRegistry {
public:
    static void Register();
};

}  // namespace game

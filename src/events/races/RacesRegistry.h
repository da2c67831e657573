#pragma once

namespace game {

// The component classes the race and milestone assets name.
class RacesRegistry {
public:
    static void Register();
};

}  // namespace game

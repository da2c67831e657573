#pragma once

namespace game {

// The component classes the collection events' assets name, for Halloween and ThanksGiving.
class HalloweenRegistry {
public:
    static void Register();
};

}  // namespace game

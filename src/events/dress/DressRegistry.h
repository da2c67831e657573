#pragma once

namespace game {

// The component classes the Dress event's assets name.
class DressRegistry {
public:
    static void Register();
};

}  // namespace game

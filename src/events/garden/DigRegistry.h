#pragma once

namespace game {

// The component classes the dig boards' assets name, for Garden and Search.
class DigRegistry {
public:
    static void Register();
};

}  // namespace game

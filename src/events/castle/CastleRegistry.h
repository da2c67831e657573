#pragma once

namespace game {

// The component classes the task track's assets name, once for each of its two events.
class CastleRegistry {
public:
    static void Register();
};

}  // namespace game

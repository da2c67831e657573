#pragma once

namespace game {

// The component classes the water grid's assets name.
class DrizoRegistry {
public:
    static void Register();
};

}  // namespace game

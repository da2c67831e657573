#pragma once

namespace game {

// The component classes the prize draws' assets name.
class BlindboxRegistry {
public:
    static void Register();
};

}  // namespace game

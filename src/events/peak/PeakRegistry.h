#pragma once

namespace game {

// The component classes the Peak assets name.
class PeakRegistry {
public:
    static void Register();
};

}  // namespace game

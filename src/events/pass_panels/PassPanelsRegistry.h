#pragma once

namespace game {

// The pass events' own panels around their boards: pass tracks and pack shops.
class PassPanelsRegistry {
public:
    static void Register();
};

}  // namespace game

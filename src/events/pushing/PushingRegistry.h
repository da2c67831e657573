#pragma once

namespace game {

// The component classes the card duel's assets name.
class PushingRegistry {
public:
    static void Register();
};

}  // namespace game

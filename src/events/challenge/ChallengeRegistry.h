#pragma once

namespace game {

// The component classes the Challenge assets name.
class ChallengeRegistry {
public:
    static void Register();
};

}  // namespace game

#pragma once

namespace game {

// The season pass's and the sign-in's components, by the names their assets use.
class SeasonRegistry {
public:
    static void Register();
};

}  // namespace game

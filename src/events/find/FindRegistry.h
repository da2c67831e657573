#pragma once

namespace game {

// The component classes the hidden-object scene's and the Find event's assets name.
class FindRegistry {
public:
    static void Register();
};

}  // namespace game

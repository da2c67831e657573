#pragma once

namespace game {

// The line board's classes, by the names its assets give them.
class MagicRegistry {
public:
    static void Register();
};

}  // namespace game

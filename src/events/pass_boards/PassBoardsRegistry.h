#pragma once

namespace game {

// What the pass boards share on the strip.
class PassBoardsRegistry {
public:
    static void Register();
};

}  // namespace game

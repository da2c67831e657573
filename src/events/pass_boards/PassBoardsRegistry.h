#pragma once

namespace game {

// The pass event boards' component classes and their boards in the headless runner.
class PassBoardsRegistry {
public:
    static void Register();
};

}  // namespace game

#pragma once

namespace game {

// Stage of the running special order.
enum class SpecialTaskStatus : int {
    Start = 0,
    Accept = 1,
    Ing = 2,
    Reward = 3,
};

}  // namespace game

#pragma once

namespace game {

// State of one Sports contest run; starts at 1, not 0.
enum class SportsStatus : int {
    Start = 1,
    Ing = 2,
    Fail = 3,
    Success = 4,
    Again = 5,
    End = 6,
};

}  // namespace game

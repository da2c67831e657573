#pragma once

namespace game {

// How the Dress map is entered: plainly, after a won level, or after a lost one.
enum class DressMapStatus : int { None = 0, Success = 1, Fail = 2 };

}  // namespace game

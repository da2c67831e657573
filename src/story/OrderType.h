#pragma once

namespace game {

// The phase of a story: the plot before the build, the build, the plot after it.
enum class OrderType : int { Begin = 0, Ing = 1, Finish = 2 };

}  // namespace game

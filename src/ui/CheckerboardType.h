#pragma once

namespace game {

// The board being entered; it picks the look of the screen wipe.
enum class CheckerboardType { Normal = 0, Alice = 1, Wizard = 2, Easter = 3 };

}  // namespace game

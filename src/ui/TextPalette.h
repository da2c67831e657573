#pragma once

#include "engine/Math.h"

namespace game {

// The game's two text looks, for colours the code sets: ink on a light page or card, and white
// outlined in the text outline on a button, a badge or a picture (the panel assets use the same).
inline constexpr engine::Color kTextInk{0.29f, 0.2f, 0.15f, 1};
inline constexpr engine::Color kTextOutline{0.141f, 0.094f, 0.059f, 1};

}  // namespace game

#pragma once

#include <string>

namespace game {

// A language row of the running game; empty before the panel manager exists.
std::string CastleText(int row);

}  // namespace game

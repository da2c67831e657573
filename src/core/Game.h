#pragma once

namespace game {

// The game's entry point for the host: builds the first scene of the game.
void Boot();

}  // namespace game

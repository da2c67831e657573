#pragma once

namespace game {

// The game's entry point for the host: connects the game's services to the engine and
// loads the first scene.
void Boot();

}  // namespace game

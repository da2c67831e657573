#pragma once

namespace game {

// The game's entry point for the host: connects the platform bridge and the server client,
// then starts the scenes.
void Boot();
// The game's services and scenes without the platform, for tests that bring their own fakes.
void StartScenes();

}  // namespace game

#pragma once

namespace game {

// Connects the loading scene, the server client and the platform bridge to one another:
// each was written against a small interface of the calls it makes.
void ConnectPlatform();

}  // namespace game

#pragma once

namespace game {

// The game's two scenes: the loading scene is the entry point and the place a restart returns to.
constexpr int kLoadingScene = 0;
constexpr int kGameScene = 1;

}  // namespace game

#pragma once

#include <memory>
#include <string>

#include "core/data/PlayerData.h"

namespace game {

// Replacing the whole player state (a restore, a mail's saved state, a deletion) and the
// restart that follows. The state being replaced is kept under a backup key first.
class PlayerStateSwap {
public:
    // A saved state from outside read into a new record; null (with a log line) when it does not read.
    static std::shared_ptr<PlayerData> Read(const std::string& text, const char* from);
    // Backs up the current save, makes `next` the player state and saves it.
    static void Replace(std::shared_ptr<PlayerData> next);
    // Kills every tween and loads the loading scene, which starts the game again.
    static void Restart();
};

}  // namespace game

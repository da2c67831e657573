/*
 * Reads, swaps and restarts the player state in separate steps, so a caller can stop after a
 * failed Read with the current state untouched. Replace accepts the null that Read returns and
 * then does nothing.
 */
#include "hud/account/PlayerStateSwap.h"

#include "core/GameScenes.h"
#include "core/PlayerDataManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/Tweens.h"

namespace game {
namespace {

const std::string kBackupKey = "save_player_data_replaced";

// Each replaced save gets a key of its own, so an earlier one is never lost.
void KeepCurrentSave() {
    const std::string text = engine::Prefs::GetString(PlayerDataManager::savekey, "");
    if (text.empty()) return;
    std::string key = kBackupKey;
    // The first backup takes the plain key, the next ones get "_1", "_2" and so on, up to the
    // first free number.
    for (int n = 1; engine::Prefs::HasKey(key); ++n) key = kBackupKey + "_" + std::to_string(n);
    engine::Prefs::SetString(key, text);
}

}  // namespace

std::shared_ptr<PlayerData> PlayerStateSwap::Read(const std::string& text, const char* from) {
    auto parsed = PlayerData::Parse(text);
    if (!parsed) {
        engine::Log::Warning("PlayerStateSwap: the saved state of ", from, " does not read; the current one stays");
        return nullptr;
    }
    return std::make_shared<PlayerData>(std::move(*parsed));
}

void PlayerStateSwap::Replace(std::shared_ptr<PlayerData> next) {
    if (!next) return;
    // The backup copies the text stored in the preferences, so it has to run before Save writes
    // the new state.
    KeepCurrentSave();
    PlayerDataManager::SetPlayerData(std::move(next));
    PlayerDataManager::Save();
}

void PlayerStateSwap::Restart() {
    engine::Tweens::KillAll();
    engine::Scenes::Load(kLoadingScene);
}

}  // namespace game

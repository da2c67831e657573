#pragma once

#include <memory>
#include <string>

#include "core/data/PlayerData.h"

namespace game {

// Holds the one saved player record for the life of the process and writes it to the
// settings store as one JSON text.
class PlayerDataManager {
public:
    static inline const std::string savekey = "save_player_data";
    // Where a stored text that could not be read whole is kept, so a corrupt save never loses
    // the player's data.
    static inline const std::string backupkey = "save_player_data_backup";

    // The held record, loaded (or created) on first access.
    static PlayerData& playerData();
    // Replaces the held record without saving (restores and resets save next).
    static void SetPlayerData(std::shared_ptr<PlayerData> data);
    static void Init();
    // `status` is what callers pass; it does not change the save.
    static void Save(bool status = false);
    // Forgets the held record, so the next access loads again (tests and account reset).
    static void Reset();

    // While one lives, saves are gathered and written once, when the outermost ends: a walk that
    // saves at every step (each event of the activity list starting) commits one record, not forty.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

private:
    static std::shared_ptr<PlayerData>& Held();
    static void KeepUnreadable(const std::string& text, const std::string& what);
};

// The held player record: the one short name the game's code reads it by.
inline PlayerData& Player() { return PlayerDataManager::playerData(); }

}  // namespace game

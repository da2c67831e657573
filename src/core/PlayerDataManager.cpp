#include "core/PlayerDataManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace game {

std::shared_ptr<PlayerData>& PlayerDataManager::Held() {
    static std::shared_ptr<PlayerData> held;
    return held;
}

PlayerData& PlayerDataManager::playerData() {
    if (!Held()) Init();
    return *Held();
}

void PlayerDataManager::SetPlayerData(std::shared_ptr<PlayerData> data) {
    if (!data) {
        engine::Log::Error("PlayerDataManager: an empty record was given; keeping the current one");
        return;
    }
    Held() = std::move(data);
}

void PlayerDataManager::Init() {
    const std::string text = engine::Prefs::GetString(savekey, "");
    auto record = std::make_shared<PlayerData>();
    if (text.empty()) {
        record->IsOldPlayer = false;
    } else if (const engine::TreeRead read = PlayerData::Salvage(text, *record); !read.shaped) {
        KeepUnreadable(text, "is not a readable record; starting from a new record");
    } else if (read.rejected > 0) {
        // One bad byte costs the value it sits in, not the game: the rest is played on.
        KeepUnreadable(text, "is partly unreadable (" + std::to_string(read.rejected) +
                                 " value(s) kept their defaults, first at " +
                                 (read.firstRejected.empty() ? "the top level" : read.firstRejected) +
                                 "); the rest is kept");
    }
    Held() = std::move(record);
    Save();
}

// Never overwrites an earlier backup: each unreadable text gets a key of its own.
void PlayerDataManager::KeepUnreadable(const std::string& text, const std::string& what) {
    std::string key = backupkey;
    for (int n = 1; engine::Prefs::HasKey(key); ++n) key = backupkey + "_" + std::to_string(n);
    engine::Prefs::SetString(key, text);
    engine::Log::Error("stored player data (", text.size(), " bytes) ", what, "; the text is kept under '", key, "'");
}

namespace {
int gBatchDepth = 0;
bool gBatchSavePending = false;
}  // namespace

PlayerDataManager::SaveBatch::SaveBatch() { ++gBatchDepth; }

PlayerDataManager::SaveBatch::~SaveBatch() {
    if (--gBatchDepth > 0 || !gBatchSavePending) return;
    gBatchSavePending = false;
    Save();
}

void PlayerDataManager::Save(bool /*status*/) {
    if (gBatchDepth > 0) {
        gBatchSavePending = true;
        return;
    }
    // Moved, not copied: at a few megabytes a copy costs as much as SQLite's own write.
    engine::Prefs::SetString(savekey, playerData().ToString());
    if (!engine::Prefs::Save()) engine::Log::Error("PlayerDataManager: the settings store did not save");
}

void PlayerDataManager::Reset() { Held().reset(); }

}  // namespace game

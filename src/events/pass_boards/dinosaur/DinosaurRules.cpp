/*
 * Applies the Dinosaur rules to the DinosaurData handed in, keeping no state but the round table
 * and the loaded configuration. RefreshData steps the round and clears the list,
 * UpdateDinosaurData fills it with seeds and a door, and the old items then join the chest.
 */
#include "events/pass_boards/dinosaur/DinosaurRules.h"

#include <algorithm>

#include "core/ConfigAsset.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Log.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"

namespace game {

const DinosaurConfigs& DinosaurConfigs::Shipped() {
    static const DinosaurConfigs configs = LoadConfigAsset<DinosaurConfigs>(kAsset);
    return configs;
}

const DinosaurRules::RoundShape& DinosaurRules::Round(int round) {
    static const RoundShape rounds[] = {
        {5, 5, {-200, 200, 0}, 2, 8, 8, 253, {}, {}},
        {5, 8, {-200, 350, 0}, 12, 10, 10, 255, {9, 10}, {2}},
        {6, 8, {-250, 350, 0}, 9, 11, 11, 256, {11}, {10, 13}},
        {6, 8, {-250, 350, 0}, -1, 15, -1, 0, {12}, {}},
    };
    // Clamped at both ends: round 7 gives the last shape and round -1 the first.
    return rounds[std::clamp(round, 0, kLastRound)];
}

void DinosaurRules::UpdateDinosaurTaskData(DinosaurData& record, int count, bool running) {
    // A negative count must stop here, since the cast to size_t would turn it into a huge one.
    if (!running || count <= 0) return;
    record.Chest.insert(record.Chest.end(), static_cast<size_t>(count), kFirstItem);
    record.New += count;
}

// Appends without clearing, so a caller that replaces a board empties List first.
void DinosaurRules::UpdateDinosaurData(DinosaurData& record, const DinosaurConfigs& configs, const GameDataMgr& tables,
                                       int value) {
    if (configs.Checkerboard.empty()) {
        engine::Log::Error("DinosaurRules: no round seeds are configured; round ", value, " starts empty");
    } else {
        // With two seeds configured, round 3 uses the second one, at index 1.
        const size_t a = static_cast<size_t>(std::clamp(value, 0, static_cast<int>(configs.Checkerboard.size()) - 1));
        for (const FishinPieceConfigs& seed : configs.Checkerboard[a].Checkerboard) {
            PieceData info;
            info.ItemId = seed.ItemId;
            info.Index = seed.Index - 1;
            info.Status = seed.Status;
            record.List.push_back(GetDinosaurPieceData(info, tables));
        }
    }
    // The last round leads nowhere and gets no door.
    if (value >= 0 && value < kLastRound) {
        PieceData door;
        door.ItemId = kDoor;
        door.Index = Round(value).door;
        record.List.push_back(door);
    }
    PlayerDataManager::Save();
}

// Fills in the working state of Tool and Box items in place and returns the same record; other
// items pass unchanged. Disabled and boxed pieces keep their status.
PieceData& DinosaurRules::GetDinosaurPieceData(PieceData& data, const GameDataMgr& tables) {
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(data.ItemId);
    if (!row) return data;
    const auto cate = static_cast<PieceFunctionType>(row->ItemCate);
    if (cate != PieceFunctionType::Tool && cate != PieceFunctionType::Box) return data;
    data.Time = -1;
    if (data.Status != PieceState::Disable && data.Status != PieceState::Boxed) data.Status = PieceState::Normal;
    data.Count = row->SpawnNum.empty() ? 0 : row->SpawnNum[0];
    data.OutputIndex = 0;
    return data;
}

bool DinosaurRules::DoorDue(const DinosaurData& record) {
    // The round is tested first because the last round's key level is -1, which level 0 would
    // already meet.
    return record.Round < kLastRound && record.Level >= Round(record.Round).keyLevel;
}

void DinosaurRules::RefreshData(DinosaurData& record, const DinosaurConfigs& configs, const GameDataMgr& tables,
                                const std::vector<int>& swallowed) {
    record.Round = std::min(record.Round + 1, kLastRound);
    record.List.clear();
    UpdateDinosaurData(record, configs, tables, record.Round);
    record.Chest.insert(record.Chest.end(), swallowed.begin(), swallowed.end());
    // The seeding has saved once already, before the chest received the swallowed items; this save
    // stores them.
    PlayerDataManager::Save();
}

}  // namespace game

/*
 * Holds the Maze rules that work on the record alone: drawing chest items and laying a level's
 * targets. The random numbers, the running flag and the payment come in from the caller, so a
 * given input gives the same result each time.
 */
#include "events/pass_boards/maze/MazeRules.h"

#include <algorithm>

#include "core/ConfigAsset.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Log.h"
#include "events/pass_boards/maze/MazeConfigs.h"

namespace game {

// The asset is loaded on the first call and kept for the life of the program, so references into
// it stay valid.
const MazeConfigs& MazeConfigs::Shipped() {
    static const MazeConfigs configs = LoadConfigAsset<MazeConfigs>(kAsset);
    return configs;
}

bool MazeRules::IsTarget(int cell) {
    return std::find(std::begin(kTargetCells), std::end(kTargetCells), cell) != std::end(kTargetCells);
}

int MazeRules::DrawChestItem(float r, float s) {
    if (r > kFeedChance) return 0;
    return s > kRareAbove ? kRareItem : kCommonItem;
}

int MazeRules::UpdateMazeChestData(MazeData& record, const GameDataMgr& tables, bool running, bool boost, float r,
                                   float s) {
    if (!running) return 0;
    const int item = DrawChestItem(r, s);
    if (!item) return 0;
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(item);
    if (!row) {
        engine::Log::Error("MazeRules: chest item ", item, " has no merge row; the draw gives nothing");
        return 0;
    }
    // The boost doubles both the chest entries and the points: a ShopCoin of 3 adds 6 to New.
    const int copies = boost ? 2 : 1;
    for (int i = 0; i < copies; ++i) record.Chest.push_back(item);
    record.New += copies * row->ShopCoin;
    return item;
}

int MazeRules::Levels(const MazeConfigs& configs) { return static_cast<int>(configs.Checkerboard.size()); }

// Targets are appended to List without clearing it, so call this once per level, after the old
// targets are gone. A record already at the end of the ladder returns without a save.
void MazeRules::UpdateMazeData(MazeData& record, const MazeConfigs& configs, const Pay& pay) {
    if (record.Level >= Levels(configs)) return;
    while (record.Level >= 0 && record.Level < Levels(configs)) {
        const MazePieceConfigs& level = configs.Checkerboard[static_cast<size_t>(record.Level)];
        if (!level.Items.empty()) {
            const size_t n = std::min(level.Items.size(), static_cast<size_t>(kTargets));
            if (level.Items.size() > n)
                engine::Log::Error("MazeRules: level ", record.Level, " names ", level.Items.size(),
                                   " targets; only the first nine have cells");
            for (size_t j = 0; j < n; ++j) {
                PieceData target;
                target.ItemId = level.Items[j];
                // The j-th item goes to the j-th target cell: the fourth item lands on cell 11.
                target.Index = kTargetCells[j];
                record.List.push_back(target);
            }
            break;
        }
        engine::Log::Warning("MazeRules: level ", record.Level, " has no targets; it is paid and passed");
        // Paid before Level moves on, while the row still belongs to the current level; the loop
        // then tries the next one.
        if (pay) pay(level.Reward);
        ++record.Level;
    }
    PlayerDataManager::Save();
}

}  // namespace game

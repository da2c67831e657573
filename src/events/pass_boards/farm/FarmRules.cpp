/*
 * Holds the Farm's rules as static functions over a record or a cell number, with no panel
 * involved. The cloud table drives every lock question: a cell maps to a cloud, and the cloud's
 * level is compared with Unlock. The first board is laid by passing each configured seed through
 * GetFarmPieceData and saving once at the end.
 */
#include "events/pass_boards/farm/FarmRules.h"

#include <algorithm>

#include "core/ConfigAsset.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Log.h"
#include "events/pass_boards/engine/CakeConfigs.h"

namespace game {

const std::array<FarmRules::Cloud, 5>& FarmRules::Clouds() {
    // Levels must rise down the list, since GetUnlockList takes the first one above Unlock. Cells
    // count along rows of seven, so 15 is row 2, column 1, and no cell is listed twice. Cells 14,
    // 21, 28 and 35 to 48 lie under no cloud.
    static const std::array<Cloud, 5> clouds{{
        {6, {15, 16, 17, 22, 23, 24, 29, 30, 31}},
        {8, {25, 26, 27, 32, 33, 34}},
        {9, {4, 5, 6, 11, 12, 13, 18, 19, 20}},
        {10, {2, 3, 9, 10}},
        {11, {0, 1, 7, 8}},
    }};
    return clouds;
}

const CakeConfigs& FarmRules::Shipped() {
    static const CakeConfigs configs = LoadConfigAsset<CakeConfigs>("configs/FarmPassData");
    return configs;
}

void FarmRules::UpdateFarmData(FarmData& record, int count, bool running) {
    if (running) record.Count += count;
}

void FarmRules::UpdateFarmData(FarmData& record, const CakeConfigs& configs, const GameDataMgr& tables, int now) {
    // Pieces are appended, so List must be empty on entry or the old ones remain beside the new.
    for (const FishinPieceConfigs& seed : configs.Checkerboard) {
        PieceData info;
        info.ItemId = seed.ItemId;
        info.Index = seed.Index;
        info.Status = seed.Status;
        record.List.push_back(GetFarmPieceData(info, tables, now));
    }
    PlayerDataManager::Save();
}

PieceData& FarmRules::GetFarmPieceData(PieceData& data, const GameDataMgr& tables, int now) {
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(data.ItemId);
    if (!row) return data;
    const auto cate = static_cast<PieceFunctionType>(row->ItemCate);
    if (cate != PieceFunctionType::Box && cate != PieceFunctionType::Tool) return data;
    data.Time = -1;
    // Disable and Boxed survive; any other status becomes Normal.
    if (data.Status != PieceState::Disable && data.Status != PieceState::Boxed) data.Status = PieceState::Normal;
    // A SpawnNum of {5, 3} gives 5 charges, and an empty one gives 0.
    data.Count = row->SpawnNum.empty() ? 0 : row->SpawnNum[0];
    if (cate == PieceFunctionType::Tool || !row->SpawnNum.empty()) data.OutputIndex = 0;
    if (cate == PieceFunctionType::Tool) data.OutputTime = now;
    return data;
}

int FarmRules::CloudOf(int cell) {
    const auto& clouds = Clouds();
    for (size_t k = 0; k < clouds.size(); ++k)
        if (std::find(clouds[k].cells.begin(), clouds[k].cells.end(), cell) != clouds[k].cells.end())
            return static_cast<int>(k);
    return -1;
}

bool FarmRules::Locked(int cell, int unlock) {
    const int k = CloudOf(cell);
    // Cell 25 belongs to cloud 1 with level 8, so it is locked at 7 and free at 8.
    return k >= 0 && unlock < Clouds()[static_cast<size_t>(k)].level;
}

bool FarmRules::IsLockCell(int cell) { return std::find(kLockCells.begin(), kLockCells.end(), cell) != kLockCells.end(); }

std::vector<int> FarmRules::GetUnlockList(int unlock) {
    for (const Cloud& cloud : Clouds())
        if (cloud.level > unlock) return cloud.cells;
    return {};
}

int FarmRules::CloudLiftingAt(int unlock) {
    const auto& clouds = Clouds();
    for (size_t k = 0; k < clouds.size(); ++k)
        if (clouds[k].level == unlock) return static_cast<int>(k);
    // Only an exact level matches: 8 gives cloud 1, but 7 gives -1.
    return -1;
}

std::vector<int> FarmRules::HarvestItems(float r) {
    // A draw of 0.1 adds the bonus item; a draw of 0.5 does not.
    if (r < kBonusChance) return {kHarvestItem, kHarvestBonus};
    return {kHarvestItem};
}

void FarmRules::ClampGrass(FarmData& record) {
    // A saved 9 becomes 6 and a saved -1 becomes 0.
    const int clamped = std::clamp(record.GrassCount, 0, kPlots);
    if (clamped == record.GrassCount) return;
    engine::Log::Warning("FarmRules: a saved plot count of ", record.GrassCount, " is outside 0 to ", kPlots,
                         "; it is read as ", clamped);
    record.GrassCount = clamped;
}

}  // namespace game

/*
 * Holds the jigsaw event's rules outside its panel: the chest draw for a main-board output, the
 * first board and the preparation of a piece record. The draw changes only the record it is given,
 * while laying the first board also saves.
 */
#include "events/pass_boards/jigsaw/JigsawRules.h"

#include "core/ConfigAsset.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Log.h"
#include "events/pass_boards/engine/CakeConfigs.h"

namespace game {

const CakeConfigs& JigsawRules::Shipped() {
    // The function-local static loads on the first call, and later calls return the same object.
    static const CakeConfigs configs = LoadConfigAsset<CakeConfigs>("configs/JigsawConfigs");
    return configs;
}

// The rare test comes first because its range lies inside the common one. So 0.005 gives 1744,
// 0.05 gives 1743 and 0.5 gives 0, which leaves the common item a share of about 0.07.
int JigsawRules::DrawChestItem(float r) {
    if (r <= kRareChance) return kRareItem;
    if (r <= kCommonChance) return kCommonItem;
    return 0;
}

int JigsawRules::UpdateJigsawChestData(CakeData& record, const GameDataMgr& tables, bool running, bool boost, float r) {
    if (!running) return 0;
    const int item = DrawChestItem(r);
    if (!item) return 0;
    // The row is looked up before anything is stored, so a missing row leaves Chest and New
    // unchanged.
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(item);
    if (!row) {
        engine::Log::Error("JigsawRules: chest item ", item, " has no merge row; the draw gives nothing");
        return 0;
    }
    // With the boost, a row worth 3 points adds two chest entries and 6 to New.
    const int copies = boost ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
        record.Chest.push_back(item);
        record.New += row->ShopCoin;
    }
    return item;
}

// Appends to List without clearing it, so the caller must pass a record that has no board yet.
void JigsawRules::UpdateJigsawData(CakeData& record, const CakeConfigs& configs, const GameDataMgr& tables) {
    for (const FishinPieceConfigs& seed : configs.Checkerboard) {
        PieceData info;
        info.ItemId = seed.ItemId;
        // The configuration counts cells from 1 and the record from 0, so seed cell 1 becomes
        // index 0.
        info.Index = seed.Index - 1;
        info.Status = seed.Status;
        record.List.push_back(GetJigsawPieceData(info, nullptr, tables));
    }
    PlayerDataManager::Save();
}

PieceData& JigsawRules::GetJigsawPieceData(PieceData& data, const PieceData* old, const GameDataMgr& tables) {
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(data.ItemId);
    // Only a Tool piece at its chain's top level is given charges here; an empty SpawnNum gives 0.
    if (row && row->ItemCate == static_cast<int>(PieceFunctionType::Tool) && row->Level >= row->MaxLevel) {
        data.Count = row->SpawnNum.empty() ? 0 : row->SpawnNum.front();
        data.OutputIndex = 0;
    }
    if (old) data.SavaTool.insert(data.SavaTool.end(), old->SavaTool.begin(), old->SavaTool.end());
    // This is the caller's own object, changed in place, not a new record.
    return data;
}

}  // namespace game

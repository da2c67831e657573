/*
 * Turns configured cells and table rows into piece records, and completed orders into chest
 * entries. UpdateCakeData runs each cell through GetCakePieceData before appending it, so a piece
 * on the first board gets its Count, OutputIndex and DTool by the same rule as any other caller's
 * piece. Only the board layout saves; the order path leaves that to its caller.
 */
#include "events/pass_boards/cake/CakeRules.h"

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/data/PieceFunctionType.h"
#include "events/pass_boards/engine/CakeConfigs.h"

namespace game {

void CakeRules::UpdateCakeData(CakeData& record, const CakeConfigs& configs, const GameDataMgr& tables) {
    for (const FishinPieceConfigs& row : configs.Checkerboard) {
        PieceData info;
        info.ItemId = row.ItemId;
        // Records count cells from 0, so configured cell 1 is stored as Index 0.
        info.Index = row.Index - 1;
        info.Status = row.Status;
        record.List.push_back(GetCakePieceData(info, tables));
    }
    PlayerDataManager::Save();
}

PieceData& CakeRules::GetCakePieceData(PieceData& record, const GameDataMgr& tables) {
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(record.ItemId);
    if (!row) return record;
    if (row->ItemCate == static_cast<int>(PieceFunctionType::DTool)) {
        record.OutputIndex = 0;
        record.Count = static_cast<int>(row->GenerateIds.size());
        record.DTool = row->Input;
    } else if (row->MergeType == kCakeChain && !row->SpawnNum.empty()) {
        record.OutputIndex = 0;
        record.Count = row->SpawnNum.front();
    }
    return record;
}

void CakeRules::UpdateCakeMatchData(CakeData& record, int count, bool running) {
    if (!running) return;
    // New rises once per chest entry; a count of zero or less adds nothing.
    for (int i = 0; i < count; ++i) {
        record.Chest.push_back(kChestItem);
        ++record.New;
    }
}

}  // namespace game

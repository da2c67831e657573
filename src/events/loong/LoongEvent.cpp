/*
 * Finds the event's record, level rows and open board, and charges a life for entering a level.
 * Play takes the life, opens the board and then reads LevelRefused from it to decide whether the
 * charge stands.
 */
#include "events/loong/LoongEvent.h"

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "events/loong/LoongPanel.h"
#include "ui/CanvasMgr.h"

namespace game {

LoongData& LoongEvent::Data() { return RecordOf(Player().LoongData); }

const LoongGameConfigsExcelItem* LoongEvent::Row(const GameDataMgr& tables, int level) {
    for (const LoongGameConfigsExcelItem& row : tables.LoongGameConfigsExcelData.items)
        if (row.Level == level) return &row;
    return nullptr;
}

LoongPanel* LoongEvent::Board(const CanvasMgr& mgr) { return dynamic_cast<LoongPanel*>(mgr.GetPanel(kBoardPanel)); }

bool LoongEvent::Play(CanvasMgr& mgr) {
    LoongData& data = Data();
    data.Life -= 1;
    mgr.ShowLoongPanel(data.Level);
    const LoongPanel* board = Board(mgr);
    // A board that cannot be found counts as refused as well: 3 lives go to 2 and back to 3.
    if (board && !board->LevelRefused) return true;
    data.Life += 1;
    PlayerDataManager::Save();
    return false;
}

}  // namespace game

/*
 * Passes a change in an event's chest on to its strip card, which counts again from the player
 * state. Neither function writes the record, so the new item must be in it before the call.
 */
#include "events/pass_boards/cards/PassChestFeed.h"

#include "board/CheckerboardPanel.h"
#include "core/GameDataMgr.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "ui/CanvasMgr.h"

namespace game {

void PassChestFed(int activity, int item, engine::Vec3 position, const GameDataMgr& tables) {
    if (PassTaskItem* card = PassTaskItem::Find(activity)) card->UpdateProgress();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(item);
    // An item without a table row still updates the card; only its flight is dropped.
    if (!board || !row) return;
    board->eventHooks.TokenFlight(*board, activity, position, row->Icon);
}

void PassCardRefresh(int activity) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return;
    if (PassTaskItem* card = PassTaskItem::Find(activity)) card->UpdateProgress();
}

}  // namespace game

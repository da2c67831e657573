/*
 * Filters the chest list in place by looking each id up in the merge item table.
 */
#include "board/ChestContents.h"

#include "core/GameDataMgr.h"
#include "engine/Log.h"

namespace game {

size_t ChestContents::DropUnknown(std::vector<int>& chest, const GameDataMgr* tables) {
    if (!tables || tables->MergeItemInfoExcelData.items.empty()) return 0;
    // The kept ids stay in order: if only 9 lacks a row, {5, 9, 7} becomes {5, 7} and 1 is
    // returned.
    return std::erase_if(chest, [tables](int id) {
        if (tables->MergeItemInfoExcelData.GetExcelItem(id)) return false;
        engine::Log::Error("TaskMgr: chest item ", id, " has no merge item row; it is dropped from the chest");
        return true;
    });
}

}  // namespace game

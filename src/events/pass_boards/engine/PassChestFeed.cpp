/*
 * Adds an item to an event chest `copies` times and raises the pass points by ShopCoin for each
 * copy, leaving both untouched when the item has no merge row.
 */
#include "events/pass_boards/engine/PassChestFeed.h"

#include "core/GameDataMgr.h"
#include "engine/Log.h"

namespace game {

int PassChestFeed::Feed(std::vector<int>& chest, int& points, const GameDataMgr& tables, int item, int copies) {
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(item);
    if (!row) {
        engine::Log::Error("PassChestFeed: chest item ", item, " has no merge row; the drop gives nothing");
        return 0;
    }
    for (int i = 0; i < copies; ++i) {
        chest.push_back(item);
        points += row->ShopCoin;
    }
    return item;
}

}  // namespace game

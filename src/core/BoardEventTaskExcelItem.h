#pragma once

#include <vector>

#include "core/ExcelItemBase.h"

namespace game {

// The order row shared by the three event boards; each board has its own table.
struct BoardEventTaskExcelItem : ExcelItemBase {
    std::vector<int> TargetIds;  // one entry per wanted piece; ids may repeat
    std::vector<int> TargetNum;  // kept in the row, read by nothing
    int RewardCoin = 0;          // event coins paid on completion
    int RewardId = 0;            // reward piece pushed into the event's chest; below 1 none
    std::vector<int> PostTask;   // orders opened by completing this one, in order

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("TargetIds", TargetIds);
        v("TargetNum", TargetNum);
        v("RewardCoin", RewardCoin);
        v("RewardId", RewardId);
        v("PostTask", PostTask);
    }
};

}  // namespace game

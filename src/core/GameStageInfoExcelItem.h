#pragma once

#include <vector>

#include "core/ExcelItemBase.h"

namespace game {

// One player level; the row with Id L describes level L.
struct GameStageInfoExcelItem : ExcelItemBase {
    std::vector<int> RewardId;      // item ids given on reaching the next level
    int Exp = 0;                    // experience needed to leave this level
    std::vector<int> MergeTask;     // order ids added on reaching this level
    std::vector<int> Compensation;  // item ids of the one-off compensation

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("RewardId", RewardId);
        v("Exp", Exp);
        v("MergeTask", MergeTask);
        v("Compensation", Compensation);
    }
};

}  // namespace game

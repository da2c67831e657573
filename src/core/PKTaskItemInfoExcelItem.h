/*
 * Holds one row of order data and names every column, the inherited Id included, to a visitor.
 */
#pragma once

#include <vector>

#include "core/ExcelItemBase.h"

namespace game {

// One order of the elimination contest's PK race.
struct PKTaskItemInfoExcelItem : ExcelItemBase {
    std::vector<int> TargetIds;
    int MissionStar = 0;
    int Level = 0;
    int IslandCoin = 0;
    int OTank = 0;
    int Candy = 0;

    // A column added above without a line here would keep its default whatever the table says.
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("TargetIds", TargetIds);
        v("MissionStar", MissionStar);
        v("Level", Level);
        v("IslandCoin", IslandCoin);
        v("OTank", OTank);
        v("Candy", Candy);
    }
};

}  // namespace game

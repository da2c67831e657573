/*
 * Holds one row of the order table and hands its fields to a visitor by name, so one list serves
 * whatever the visitor does with them.
 */
#pragma once

#include <vector>

#include "core/ExcelItemBase.h"

namespace game {

// One order of the main board. TaskAvatar holds the number of the ordering character.
struct TaskItemInfoExcelItem : ExcelItemBase {
    std::vector<int> TargetIds;
    int TaskAvatar = 0;
    int MissionStar = 0;
    int Level = 0;
    bool NextTask = false;
    int RandomTask = 0;
    int IslandCoin = 0;
    int OTank = 0;
    int Candy = 0;
    int Card = 0;
    int IsParkCoin = 0;
    int Match = 0;
    int Pickaxe = 0;

    // Members go by reference beside their names; one left out here is not seen by the visitor,
    // and one the visitor does not set keeps its default.
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("TargetIds", TargetIds);
        v("TaskAvatar", TaskAvatar);
        v("MissionStar", MissionStar);
        v("Level", Level);
        v("NextTask", NextTask);
        v("RandomTask", RandomTask);
        v("IslandCoin", IslandCoin);
        v("OTank", OTank);
        v("Candy", Candy);
        v("Card", Card);
        v("IsParkCoin", IsParkCoin);
        v("Match", Match);
        v("Pickaxe", Pickaxe);
    }
};

}  // namespace game

#pragma once

#include "core/ExcelItemBase.h"

namespace game {

// One level of the Loong game.
struct LoongGameConfigsExcelItem : ExcelItemBase {
    int Level = 0;
    int MapsIndex = 0;        // number of the map picture and of the path file
    int DifficultyIndex = 0;  // which dragon colour plan the level uses

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Level", Level);
        v("MapsIndex", MapsIndex);
        v("DifficultyIndex", DifficultyIndex);
    }
};

}  // namespace game

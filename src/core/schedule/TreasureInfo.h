#pragma once

#include <string>

#include "core/Activity.h"
#include "core/CommodityItem.h"

namespace game {

// Treasure and Draw: the server's schedule of one edition (level gate, window, prices, code).
struct TreasureInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int Price1Id = 1;
    int Price2Id = 13;
    int Price3Id = 9;
    int Price4Id = 3;
    CommodityItem Item;
    std::string Code = kActivityCode<Activity::Treasure, 1>;
};

}  // namespace game

#pragma once

#include <string>

#include "core/Activity.h"
#include "core/CommodityItem.h"

namespace game {

// Seabed, Racing and Sand: the server's schedule of one edition (level gate, window, prices, code).
struct SeabedInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    CommodityItem Item;
    std::string Code = kActivityCode<Activity::Seabed, 1>;
};

}  // namespace game

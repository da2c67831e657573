#pragma once

#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/CommodityItem.h"

namespace game {

// The season pass and Magic: the server's schedule of one edition (level gate, window, prices, code).
struct FeierPassInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int PriceId = 2;
    std::string Code = kActivityCode<Activity::FeierPass, 1>;
    std::vector<CommodityItem> List;
};

}  // namespace game

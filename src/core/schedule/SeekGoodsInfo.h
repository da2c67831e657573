#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// The hidden-object event: the server's schedule of one edition (level gate, window, prices, code).
struct SeekGoodsInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int PriceId = 1;
    std::string Code = kActivityCode<Activity::SeekGoods, 1>;
};

}  // namespace game

#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// Castle and Fruit: the server's schedule of one edition (level gate, window, prices, code).
struct CastleInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int Price1Id = 3;
    int Price2Id = 10;
    std::string Code = kActivityCode<Activity::Castle, 1>;
};

}  // namespace game

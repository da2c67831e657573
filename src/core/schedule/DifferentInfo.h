#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// The spot-the-difference event: the server's schedule of one edition (level gate, window, prices, code).
struct DifferentInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int PriceId = 7;
    std::string Code = kActivityCode<Activity::Different, 1>;
};

}  // namespace game

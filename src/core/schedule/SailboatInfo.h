#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// The sailboat race: the server's schedule of one edition (level gate, window, prices, code).
struct SailboatInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int ActivityId = 0;
    int PriceId = 1;
    std::string Code = kActivityCode<Activity::Sailboat, 1>;
};

}  // namespace game

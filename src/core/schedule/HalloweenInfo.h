#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// Halloween, ThanksGiving and Balloon: the server's schedule of one edition (level gate, window, prices, code).
struct HalloweenInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int PriceId = 2;
    std::string Code = kActivityCode<Activity::Halloween, 1>;
};

}  // namespace game

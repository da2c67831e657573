#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// Find and the double store: the server's schedule of one edition (level gate, window, prices, code).
struct FindInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int ItemId = 0;
    std::string Code = kActivityCode<Activity::Find, 1>;
};

}  // namespace game

#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// The garden family of boards: the server's schedule of one edition (level gate, window, prices, code).
struct GardenInfo {
    int Level = 5;
    int Start = 0;
    int End = 0;
    int Price1Id = 1;
    int Price2Id = 13;
    int Price3Id = 9;
    int Price4Id = 3;
    int Price5Id = 9;
    int Price6Id = 3;
    std::string Code = kActivityCode<Activity::Garden, 1>;
};

}  // namespace game

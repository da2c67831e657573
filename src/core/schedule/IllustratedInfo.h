#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// The card album: the server's schedule of one edition (level gate, window, prices, code).
struct IllustratedInfo {
    int Level = 10;
    int Start = 0;
    int End = 0;
    int Id = 1;
    int Price1Id = 3;
    int Price2Id = 2;
    int Price3Id = 9;
    int Price4Id = 3;
    std::string Code = kActivityCode<Activity::Illustrated, 1>;
};

}  // namespace game

#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// Cake, Jigsaw, Farm and Dinosaur: the server's schedule of one edition (level gate, window, prices, code).
struct CakeInfo {
    int Level = 5;
    int Start = 0;
    int End = 0;
    int Price1Id = 3;
    int Price2Id = 2;
    int Price3Id = 9;
    int Price4Id = 3;
    int Price5Id = 3;
    int Price6Id = 2;
    int Price7Id = 3;
    int Price8Id = 2;
    std::string Code = kActivityCode<Activity::Cake, 1>;
};

}  // namespace game

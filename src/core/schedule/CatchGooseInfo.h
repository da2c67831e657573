#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// The goose catch: the server's schedule of one edition (level gate, window, prices, code).
struct CatchGooseInfo {
    int Level = 5;
    int Start = 0;
    int End = 0;
    int Price1Id = 2;
    int Price2Id = 3;
    int Price3Id = 5;
    std::string Code = kActivityCode<Activity::CatchGoose, 1>;
};

}  // namespace game

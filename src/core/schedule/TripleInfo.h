#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// Triple, Treasuremap, Screw, Loong and Dress: the server's schedule of one edition (level gate, window, prices, code).
struct TripleInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int Price1Id = 1;
    int Price2Id = 2;
    int Price3Id = 3;
    std::string Code = kActivityCode<Activity::Monopoly, 1>;  // another event's number: the default new records have always had
};

}  // namespace game

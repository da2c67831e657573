#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// The dice board: the server's schedule of one edition (level gate, window, prices, code).
struct MonopolyInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int PassPriceId = 3;
    int Pack1PriceId = 1;
    int Pack2PriceId = 13;
    int Pack3PriceId = 9;
    int Pack4PriceId = 3;
    std::string Code = kActivityCode<Activity::Triple, 1>;  // another event's number: the default new records have always had
};

}  // namespace game

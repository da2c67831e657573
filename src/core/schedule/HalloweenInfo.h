#pragma once

#include <string>

namespace game {

// Halloween, ThanksGiving and Balloon: the server's schedule of one edition (level gate, window, prices, code).
struct HalloweenInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int PriceId = 2;
    std::string Code = "1007_1";
};

}  // namespace game

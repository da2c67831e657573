#pragma once

#include <string>

namespace game {

// Triple, Treasuremap, Screw, Loong and Dress: the server's schedule of one edition (level gate, window, prices, code).
struct TripleInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    int Price1Id = 1;
    int Price2Id = 2;
    int Price3Id = 3;
    std::string Code = "1013_1";
};

}  // namespace game

#pragma once

#include <string>

namespace game {

// Blindbox and the piggy bank: the server's schedule of one edition (level gate, window, prices, code).
struct BlindboxInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    std::string Code = "1017_1";
};

}  // namespace game

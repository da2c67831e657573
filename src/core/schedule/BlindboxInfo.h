#pragma once

#include <string>

#include "core/Activity.h"

namespace game {

// Blindbox and the piggy bank: the server's schedule of one edition (level gate, window, prices, code).
struct BlindboxInfo {
    int Level = 0;
    int Start = 0;
    int End = 0;
    std::string Code = kActivityCode<Activity::Blindbox, 1>;
};

}  // namespace game

#pragma once

#include <string>

#include "core/RandomObject.h"

namespace game {

// A seek-goods entry drawn by weight.
struct RandomSeekGoodsData : RandomObject {
    std::string Code;
};

}  // namespace game

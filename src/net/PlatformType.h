#pragma once

#include <cstdint>

namespace game {

// Which bridge variant the game runs on; the number is what the server client sends.
enum class PlatformType : int32_t {
    EDITOR = 0,
    ANDROID = 1,
    IOS = 2,
};

}  // namespace game

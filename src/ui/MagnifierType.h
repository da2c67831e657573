#pragma once

namespace game {

// Which hidden-object panel asked for a magnifier.
enum class MagnifierType : int {
    SeekPanel = 0,
};

}  // namespace game

#pragma once

namespace game {

// Mark carried by a board piece; saved as its number.
enum class AdditionalType : int {
    None = 0,
    Bat = 1,
    Upgrade = 2,
};

}  // namespace game

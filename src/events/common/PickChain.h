#pragma once

#include <string>

namespace game {

// The endless offer chains of the pick games: the row a slot shows, wrapped once past the end,
// and the position after a taken offer.
class PickChain {
public:
    // A position past the chain (an old save of a longer chain) wraps as far as it needs.
    static int RowAt(int position, int slot, int length) {
        return length > 0 ? ((position + slot) % length + length) % length : 0;
    }
    static int Next(int position, int length) { return position + 1 >= length ? 0 : position + 1; }
    // The purchase tag and analytics code: the activity, the game's part, the price id.
    static std::string Tag(int activity, int part, int priceId) {
        return std::to_string(activity) + "_" + std::to_string(part) + "_" + std::to_string(priceId);
    }
};

}  // namespace game

#pragma once

#include <functional>
#include <vector>

namespace game {

// What the reward chest may hold: only items the merge table knows. An entry without a row can
// never come out onto the board, and since the chest hands out its last entry first, it would
// bury every item beneath it for good.
class ChestContents {
public:
    // Drops every entry that `hasRow` does not know, with an error line for each; the number dropped.
    static size_t DropUnknown(std::vector<int>& chest, const std::function<bool(int)>& hasRow);
};

}  // namespace game

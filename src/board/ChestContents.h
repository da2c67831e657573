#pragma once

#include <cstddef>
#include <vector>

namespace game {

class GameDataMgr;

// What the reward chest may hold: only items the merge table knows. An entry without a row can
// never come out onto the board, and since the chest hands out its last entry first, it would
// bury every item beneath it for good.
class ChestContents {
public:
    // Drops every entry without a merge item row, with an error line for each; the number
    // dropped. Without tables, or with an empty merge table, nothing is known and nothing is dropped.
    static size_t DropUnknown(std::vector<int>& chest, const GameDataMgr* tables);
};

}  // namespace game

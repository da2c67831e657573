#pragma once

#include <vector>

namespace game {

class GameDataMgr;

// A producer's drop into an event chest: the item goes in `copies` times and each copy adds
// the item's ShopCoin to the pass points. Returns the item, or 0 (and a log line) when the
// item has no merge row. No save.
struct PassChestFeed {
    static int Feed(std::vector<int>& chest, int& points, const GameDataMgr& tables, int item, int copies);
};

}  // namespace game

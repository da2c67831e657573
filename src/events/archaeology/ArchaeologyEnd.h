#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

class GameDataMgr;
struct ArchaeologyData;

// What the dig-down event still owes at its end: one gold per shovel left, then one entry per
// coin, gem or energy item id in the chest and on the board, counted together.
class ArchaeologyEnd {
public:
    static std::vector<CommodityItem> List(const ArchaeologyData& data, const GameDataMgr* tables);
};

}  // namespace game

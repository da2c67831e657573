#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"

namespace game {

struct GardenData;

// An animal's block, counted from its top-left tile.
struct DigShape {
    int columns = 1;
    int rows = 1;
};

// One level of the floor: the kind of each animal, in animal order, and the hand-made layouts
// (each the top-left tile of every animal in the same order) that a level draws from.
struct DigLevel {
    std::vector<int> kinds;
    std::vector<std::vector<int>> layouts;
};

// The dig boards' rules over the saved record: floor sizes, animal shapes, the level tables
// and their generator, the uncover test and the track. Garden and Search share all of them.
class DigRules {
public:
    static constexpr int kLevels = 14;
    static constexpr float kTile = 80;
    static constexpr float kMarker = 120;

    // The floor's N for a level; outside 0..11 (negative too) 8.
    static int GetCount(int level);
    // The block of an animal id; an unknown id is one tile.
    static DigShape ShapeOf(int id);
    // The ids of a kind (1..5); none for another kind.
    static std::span<const int> IdsOf(int kind);
    static const std::vector<DigLevel>& Levels();

    // Draws the layout of the record's level into its lists (emptied first). Garden draws a
    // fresh id per animal; Search (`idPerKind`) one id per kind of the level. `below(n)` is a
    // random integer in [0, n). Levels past the table leave the lists empty.
    static void Draw(GardenData& data, bool idPerKind, const std::function<int(int)>& below);

    // The tiles of animal `i` of the record, on the current floor.
    static std::vector<int> TilesOf(const GardenData& data, size_t i);
    // The first animal not yet in `GetAnimal` whose every tile is dug; -1 for none.
    static int NewlyUncovered(const GardenData& data);
    static bool LevelDone(const GardenData& data);

    // The centre of tile `t` on an N x N floor, in the floor's container.
    static engine::Vec3 TilePosition(int t, int n);
    // The centre of an animal's picture whose top-left tile is `top`.
    static engine::Vec3 PicturePosition(int id, int top, int n);

    // The track's fill: 120 per completed level and 120 x the uncovered share of this one.
    static float Fill(const GardenData& data);
    // A level's rewards as paid and shown: below the album's level, cards 170 and 173 become
    // the pieces 105 and 106.
    static std::vector<CommodityItem> RewardList(const std::vector<CommodityItem>& items, int playerLevel);
    // What the end panel turns the tools left into.
    static int EndEnergy(int tools) { return tools > 0 ? tools * 5 : 0; }
};

}  // namespace game

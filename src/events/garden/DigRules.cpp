/*
 * Works out the dig boards' floor, animals, progress and rewards from the player's record, without
 * touching any node. Draw comes first for a level: it fills Animal and AnimalCode side by side,
 * one entry per animal. After that GetList holds the tiles dug and GetAnimal the indexes of the
 * animals uncovered, and the tests, positions and track fill are derived from these lists. Tiles
 * are numbered row by row from the top left, so a tile number has a meaning only together with the
 * level's floor width.
 */
#include "events/garden/DigRules.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/ConfigMgr.h"
#include "core/data/GardenData.h"

namespace game {
namespace {

constexpr int kCardSmall = 170;
constexpr int kCardLarge = 173;
constexpr int kCardSmallStandIn = 105;
constexpr int kCardLargeStandIn = 106;

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

int DigRules::GetCount(int level) {
    // The cast turns a negative level into a very large number, which falls through to 8.
    const auto l = static_cast<unsigned>(level);
    if (l == 0) return 4;
    if (l <= 4) return 5;
    if (l <= 8) return 6;
    if (l <= 11) return 7;
    return 8;
}

// Columns come first, so id 3 is one tile wide and three tall. The ids that IdsOf groups under one
// kind share a shape; the layouts rely on this, as they are laid out by kind before an id is
// drawn.
DigShape DigRules::ShapeOf(int id) {
    switch (id) {
        case 1: case 2: return {1, 2};
        case 3: return {1, 3};
        case 4: case 5: case 6: return {2, 2};
        case 7: case 8: return {2, 3};
        case 9: case 10: return {3, 3};
        default: return {1, 1};
    }
}

std::span<const int> DigRules::IdsOf(int kind) {
    // The arrays are static, so the returned spans stay valid after the call.
    static constexpr std::array<int, 2> k1{1, 2};
    static constexpr std::array<int, 3> k2{4, 5, 6};
    static constexpr std::array<int, 1> k3{3};
    static constexpr std::array<int, 2> k4{7, 8};
    static constexpr std::array<int, 2> k5{9, 10};
    switch (kind) {
        case 1: return k1;
        case 2: return k2;
        case 3: return k3;
        case 4: return k4;
        case 5: return k5;
        default: return {};
    }
}

const std::vector<DigLevel>& DigRules::Levels() {
    // Each layout needs one top-left tile per kind, in the same order, because Draw indexes both
    // lists together without a check. Level 0 with tops 2, 5 and 10 on a floor 4 wide covers 2 and
    // 6, then 5 and 9, then 10, 11, 14 and 15. A changed layout has to keep its animals apart and
    // inside the floor of its level.
    static const std::vector<DigLevel> levels = {
        {{1, 1, 2}, {{2, 5, 10}, {3, 6, 4}, {0, 9, 6}, {0, 3, 9}, {5, 10, 2}}},
        {{1, 1, 3, 3}, {{4, 13, 1, 12}, {5, 7, 9, 11}, {7, 18, 4, 6}, {0, 16, 7, 14}}},
        {{1, 1, 1, 2}, {{0, 3, 17, 13}, {1, 11, 17, 18}, {0, 4, 15, 18}, {6, 16, 19, 7}}},
        {{1, 1, 2, 2, 3, 3}, {{0, 19, 1, 10, 4, 13}, {0, 2, 3, 10, 12, 14}, {4, 8, 16, 18, 1, 10}, {0, 6, 3, 15, 7, 13}}},
        {{1, 1, 1, 2, 3, 3}, {{0, 2, 15, 12, 4, 6}, {6, 9, 18, 2, 0, 12}, {2, 4, 13, 11, 0, 14}, {6, 10, 16, 18, 3, 7}}},
        {{1, 1, 2, 2, 3, 3}, {{7, 25, 2, 20, 4, 22}, {16, 29, 0, 24, 5, 14}, {11, 21, 7, 22, 3, 20}}},
        {{1, 1, 1, 1, 3, 4}, {{6, 8, 11, 29, 22, 19}, {0, 5, 21, 25, 10, 7}, {1, 10, 22, 27, 12, 8}}},
        {{1, 1, 1, 1, 1, 2, 2, 2}, {{1, 3, 13, 14, 26, 4, 16, 28}, {0, 5, 14, 24, 29, 1, 9, 21}, {5, 7, 10, 17, 27, 8, 19, 28}}},
        {{1, 1, 1, 1, 2, 2, 3, 3}, {{14, 24, 26, 28, 1, 9, 0, 11}, {2, 6, 24, 28, 10, 25, 7, 15}, {3, 17, 20, 21, 4, 24, 7, 16}}},
        {{1, 1, 1, 2, 2, 5}, {{6, 9, 24, 7, 29, 18}, {0, 35, 39, 5, 40, 16}, {11, 25, 27, 1, 5, 22}}},
        {{1, 1, 1, 3, 3, 3, 3, 4}, {{6, 18, 29, 2, 5, 24, 33, 7}, {0, 4, 25, 12, 21, 27, 31, 9}, {2, 6, 10, 1, 4, 24, 29, 26}}},
        {{1, 1, 1, 1, 1, 1, 2, 5}, {{3, 6, 19, 21, 25, 36, 33, 0}, {1, 3, 14, 16, 31, 33, 29, 11}, {4, 15, 27, 36, 38, 40, 12, 16}}},
        {{1, 1, 1, 1, 2, 2, 3, 3}, {{4, 7, 24, 48, 9, 38, 20, 34}, {6, 12, 24, 35, 37, 41, 10, 15}}},
        {{3, 3, 3, 3, 3, 3, 4, 4, 4, 5}, {{2, 3, 31, 35, 40, 46, 8, 33, 36, 5}, {0, 6, 7, 40, 42, 47, 17, 43, 45, 19}}},
    };
    return levels;
}

void DigRules::Draw(GardenData& data, bool idPerKind, const std::function<int(int)>& below) {
    // Clearing comes before the level check, so a level outside the table ends with empty lists
    // and not with the last level's animals.
    data.GetList.clear();
    data.Animal.clear();
    data.AnimalCode.clear();
    data.GetAnimal.clear();
    if (data.Level < 0 || data.Level >= static_cast<int>(Levels().size())) return;
    const DigLevel& level = Levels()[static_cast<size_t>(data.Level)];
    // The clamp keeps the index valid whatever the generator returns, and an empty range gives 0
    // without calling it.
    const auto pick = [&below](int n) { return n > 0 ? std::clamp(below(n), 0, n - 1) : 0; };
    const std::vector<int>& layout = level.layouts[static_cast<size_t>(pick(static_cast<int>(level.layouts.size())))];
    std::map<int, int> kindId;
    for (size_t i = 0; i < level.kinds.size(); ++i) {
        const int kind = level.kinds[i];
        const std::span<const int> ids = IdsOf(kind);
        int id = ids[static_cast<size_t>(pick(static_cast<int>(ids.size())))];
        // The first id drawn for a kind wins. For kinds 1, 1, 2 with draws 2, 1, 5 the animals
        // become 2, 2, 5; the second draw is still made, but its result is dropped.
        if (idPerKind) id = kindId.try_emplace(kind, id).first->second;
        data.Animal.push_back(id);
        data.AnimalCode.push_back(layout[i]);
    }
}

std::vector<int> DigRules::TilesOf(const GardenData& data, size_t i) {
    std::vector<int> tiles;
    if (i >= data.Animal.size() || i >= data.AnimalCode.size()) return tiles;
    const int n = GetCount(data.Level);
    const DigShape shape = ShapeOf(data.Animal[i]);
    // One row down adds n to the tile number: id 1 with its top at 2 on a floor 4 wide gives tiles
    // 2 and 6.
    for (int r = 0; r < shape.rows; ++r)
        for (int c = 0; c < shape.columns; ++c) tiles.push_back(data.AnimalCode[i] + c + r * n);
    return tiles;
}

int DigRules::NewlyUncovered(const GardenData& data) {
    // The shorter length is used, so a record whose two lists differ in size is never read past
    // its end.
    const size_t count = std::min(data.Animal.size(), data.AnimalCode.size());
    for (size_t i = 0; i < count; ++i) {
        // GetAnimal holds positions in Animal, not animal ids, since an id can occur twice on a
        // level. One animal is reported per call, and the same one comes back until its index is
        // added there.
        if (Holds(data.GetAnimal, static_cast<int>(i))) continue;
        const std::vector<int> tiles = TilesOf(data, i);
        if (std::all_of(tiles.begin(), tiles.end(), [&data](int t) { return Holds(data.GetList, t); }))
            return static_cast<int>(i);
    }
    return -1;
}

bool DigRules::LevelDone(const GardenData& data) {
    // Without the empty test a record with no animals drawn would count as done, as 0 >= 0 holds.
    return !data.Animal.empty() && data.GetAnimal.size() >= data.Animal.size();
}

engine::Vec3 DigRules::TilePosition(int t, int n) {
    if (n <= 0) return {};
    // Half is the distance from the floor's centre to the centre of an outer tile. For n = 4 it is
    // 120, so tile 6, in column 2 and row 1, lands at (40, 40); y falls as the rows go down.
    const float half = kTile / 2 * static_cast<float>(n) - kTile / 2;
    return {kTile * static_cast<float>(t % n) - half, half - kTile * static_cast<float>(t / n), 0};
}

engine::Vec3 DigRules::PicturePosition(int id, int top, int n) {
    const DigShape shape = ShapeOf(id);
    const engine::Vec3 corner = TilePosition(top, n);
    // Steps from the corner tile's centre to its outer corner, then in by half the block. Id 1
    // with its top at 2 on a floor 4 wide has its corner tile at (40, 120) and its picture at (40,
    // 80), midway between its two tiles.
    return {corner.x - kTile / 2 + static_cast<float>(shape.columns) * kTile / 2,
            corner.y + kTile / 2 - static_cast<float>(shape.rows) * kTile / 2, 0};
}

float DigRules::Fill(const GardenData& data) {
    // An empty level counts as no progress, which also avoids dividing by zero. At level 2 with 1
    // of 4 animals uncovered the fill is 240 + 30 = 270.
    const float share = data.Animal.empty() ? 0.0f
                                            : static_cast<float>(data.GetAnimal.size()) / static_cast<float>(data.Animal.size());
    return kMarker * static_cast<float>(data.Level) + kMarker * share;
}

std::vector<CommodityItem> DigRules::RewardList(const std::vector<CommodityItem>& items, int playerLevel) {
    std::vector<CommodityItem> list;
    // Items are taken by value, so swapping an id changes the returned list and leaves the
    // configured rewards alone; everything else in the item is kept.
    for (CommodityItem item : items) {
        if (playerLevel < ConfigMgr::IllustratedUnlockLevel && item.ItemId == kCardSmall) item.ItemId = kCardSmallStandIn;
        else if (playerLevel < ConfigMgr::IllustratedUnlockLevel && item.ItemId == kCardLarge) item.ItemId = kCardLargeStandIn;
        list.push_back(item);
    }
    return list;
}

}  // namespace game

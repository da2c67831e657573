/*
 * Works out where tiles lie, which tiles cover which, and whether a level can be used. A level is
 * read and checked by ReadLevel, then ListInit sorts its tiles into layers keyed by Reaches,
 * higher keys lying on top. The cover tests compare tile centres between layers and depend on two
 * rules: a layer holds tiles of one grid type, and its tiles stay sorted by Index. Insertion sorts
 * again and removal keeps the order, so changes to the layers should go through those methods.
 */
#include "events/puzzles/triple/TripleBoardRules.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/ExactJson.h"
#include "engine/Json.h"

namespace game {
namespace {

// Integer coordinates keep the overlap comparisons exact; GetPosition converts to float only for
// its result.
struct Point {
    int x = 0;
    int y = 0;
};

// Rightward is positive x and downward is negative y, so the Bottom types subtract from y.
Point Offset(TripleReachesType type) {
    switch (type) {
        case TripleReachesType::RightBottom: return {TripleBoardRules::kOffset, -TripleBoardRules::kOffset};
        case TripleReachesType::Right: return {TripleBoardRules::kOffset, 0};
        case TripleReachesType::Bottom: return {0, -TripleBoardRules::kOffset};
        case TripleReachesType::None: break;
    }
    return {};
}

// Column 0, row 0 is the upper left cell, and y falls as the row grows.
Point Cell(TripleReachesType type, int column, int row) {
    const Point o = Offset(type);
    return {column * TripleBoardRules::kPitch - TripleBoardRules::kOrigin + o.x,
            TripleBoardRules::kOrigin - row * TripleBoardRules::kPitch + o.y};
}

// Index runs along the rows: 20 is column 2, row 2 on the nine-wide grid, but column 4, row 2 on
// an eight-wide one.
Point Centre(TripleReachesType type, int index) {
    const int c = TripleBoardRules::Columns(type);
    return Cell(type, index % c, index / c);
}

// A binary search, correct only while the layer is sorted by Index.
bool Has(const std::vector<TriplePieceData>& layer, int index) {
    const auto it = std::lower_bound(layer.begin(), layer.end(), index,
                                     [](const TriplePieceData& t, int i) { return t.Index < i; });
    return it != layer.end() && it->Index == index;
}

void SortLayer(std::vector<TriplePieceData>& layer) {
    std::stable_sort(layer.begin(), layer.end(),
                     [](const TriplePieceData& a, const TriplePieceData& b) { return a.Index < b.Index; });
}

// The whole text must be a number that fits an int: "", "12a" and "+5" all give nothing. "-3" is
// accepted, so callers test the sign.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int TripleBoardRules::Columns(TripleReachesType type) { return type == TripleReachesType::None ? 9 : 8; }

engine::Vec3 TripleBoardRules::GetPosition(TripleReachesType type, int index) {
    const Point p = Centre(type, index);
    return {static_cast<float>(p.x), static_cast<float>(p.y), 0};
}

// Layer, grid type and index, in that order: layer 2, type 1, index 14 gives "2_1_14".
std::string TripleBoardRules::GetPieceCode(const TriplePieceData& info) {
    return std::to_string(info.Reaches) + "_" + std::to_string(static_cast<int>(info.ReachesType)) + "_" +
           std::to_string(info.Index);
}

// Reads the codes GetPieceCode writes but skips the layer, which does not affect the position.
// "2_1_14" is placed as type 1, index 14, and a further "_" makes the last number unreadable.
std::optional<engine::Vec3> TripleBoardRules::CodeChangePosition(std::string_view code) {
    const size_t first = code.find('_');
    const size_t second = first == std::string_view::npos ? first : code.find('_', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto type = Number(code.substr(first + 1, second - first - 1));
    const auto index = Number(code.substr(second + 1));
    // The type is checked before the cast so that only values up to the last enumerator become a
    // TripleReachesType.
    if (!type || !index || *type < 0 || *type > static_cast<int>(EnumLast(TripleReachesType{})) || *index < 0)
        return std::nullopt;
    return GetPosition(static_cast<TripleReachesType>(*type), *index);
}

TripleLayers TripleBoardRules::ListInit(const TripleCheckerboardData& data) {
    TripleLayers list;
    for (const TriplePieceData& tile : data.List) list[tile.Reaches].push_back(tile);
    for (auto& [layer, tiles] : list) SortLayer(tiles);
    return list;
}

// The first tile speaks for the layer, which holds because CheckLevel rejects a layer of mixed
// types.
TripleReachesType TripleBoardRules::LayerType(const std::vector<TriplePieceData>& layer) {
    return layer.empty() ? TripleReachesType::None : layer.front().ReachesType;
}

// Lists the cells of a layerType grid that a tile at this index would overlap, whether or not
// tiles stand there. Two grids of the same type touch only at the equal index, since neighbouring
// centres are a full pitch apart and the test is strict.
std::vector<int> TripleBoardRules::Touched(TripleReachesType type, int index, TripleReachesType layerType) {
    const Point p = Centre(type, index);
    const Point o = Offset(layerType);
    const int columns = Columns(layerType);
    // The nearest column and row of the other grid, then their neighbours.
    const int nearColumn = (p.x + kOrigin - o.x + kPitch / 2) / kPitch;
    // Adding half a pitch makes the division round to the nearest: with a pitch of 100, 260
    // becomes 310 / 100 = 3. The loop's one cell of slack on each side takes in every possible
    // overlap.
    const int nearRow = (kOrigin - p.y + o.y + kPitch / 2) / kPitch;
    std::vector<int> cells;
    for (int row = nearRow - 1; row <= nearRow + 1; ++row)
        for (int column = nearColumn - 1; column <= nearColumn + 1; ++column) {
            // Must come before the index is formed: on a nine-wide grid, column 9 of row 0 would
            // otherwise pass for column 0 of row 1.
            if (column < 0 || row < 0 || column >= columns || row >= columns) continue;
            const Point q = Cell(layerType, column, row);
            if (std::abs(q.x - p.x) < kPitch && std::abs(q.y - p.y) < kPitch) cells.push_back(column + row * columns);
        }
    return cells;
}

// True when no tile in a higher layer overlaps this one. upper_bound starts past the tile's own
// layer, whose tiles do not cover each other.
bool TripleBoardRules::CheckTriplePieceStatus(const TripleLayers& list, const TriplePieceData& info) {
    for (auto it = list.upper_bound(info.Reaches); it != list.end(); ++it) {
        if (it->second.empty()) continue;
        for (const int cell : Touched(info.ReachesType, info.Index, LayerType(it->second)))
            if (Has(it->second, cell)) return false;
    }
    return true;
}

// The downward counterpart of CheckTriplePieceStatus: the tiles this one lies over. Each may still
// be covered by another tile, so being listed does not mean being free.
std::vector<TriplePieceData> TripleBoardRules::LowerTouched(const TripleLayers& list, const TriplePieceData& info) {
    std::vector<TriplePieceData> touched;
    for (auto it = list.begin(); it != list.end() && it->first < info.Reaches; ++it) {
        if (it->second.empty()) continue;
        for (const int cell : Touched(info.ReachesType, info.Index, LayerType(it->second)))
            for (const TriplePieceData& tile : it->second)
                if (tile.Index == cell) touched.push_back(tile);
    }
    return touched;
}

// Finds the tile by layer and index and ignores its kind. A layer that loses its last tile stays
// in the map as an empty list, which is why the cover tests skip empty layers.
bool TripleBoardRules::RemoveTripleItem(TripleLayers& list, const TriplePieceData& info) {
    const auto layer = list.find(info.Reaches);
    if (layer == list.end()) return false;
    auto& tiles = layer->second;
    const auto it = std::find_if(tiles.begin(), tiles.end(), [&](const TriplePieceData& t) { return t.Index == info.Index; });
    if (it == tiles.end()) return false;
    tiles.erase(it);
    return true;
}

// Creates the layer when it is missing, and sorts because the new tile is appended at the end
// whatever its Index.
void TripleBoardRules::InsertTripleItem(TripleLayers& list, const TriplePieceData& info) {
    auto& tiles = list[info.Reaches];
    tiles.push_back(info);
    SortLayer(tiles);
}

int TripleBoardRules::TileCount(const TripleLayers& list) {
    int n = 0;
    for (const auto& [layer, tiles] : list) n += static_cast<int>(tiles.size());
    return n;
}

// Returns the first fault found as text, or an empty string when the level passes.
std::string TripleBoardRules::CheckLevel(const TripleCheckerboardData& data) {
    if (data.List.empty()) return "it has no tiles";
    std::map<int, int> kinds;
    std::map<int, TripleReachesType> layerTypes;
    std::set<std::pair<int, int>> cells;
    for (const TriplePieceData& tile : data.List) {
        const std::string where = " (tile " + GetPieceCode(tile) + ")";
        const int columns = Columns(tile.ReachesType);
        // Grids are square, so valid indices run from 0 to 80 on nine columns and from 0 to 63 on
        // eight.
        if (tile.Index < 0 || tile.Index >= columns * columns) return "an Index lies outside its grid" + where;
        // The key is layer and index, so the same index in two layers is allowed.
        if (!cells.emplace(tile.Reaches, tile.Index).second) return "two tiles share a cell" + where;
        const auto [type, fresh] = layerTypes.emplace(tile.Reaches, tile.ReachesType);
        if (!fresh && type->second != tile.ReachesType) return "a layer has two types" + where;
        ++kinds[tile.Type];
    }
    // Tiles leave the bar three at a time, so a kind seen 6 times can be used up, while one seen 4
    // times would leave a tile over.
    for (const auto& [kind, count] : kinds)
        if (count % 3 != 0) return "kind " + std::to_string(kind) + " appears " + std::to_string(count) + " times";
    return {};
}

std::optional<TripleCheckerboardData> TripleBoardRules::ReadLevel(std::string_view text, std::string& fault) {
    TripleCheckerboardData data;
    std::string why;
    if (!engine::ExactJson::Read(text, data, why)) {
        fault = "it is not a level: " + why;
        return std::nullopt;
    }
    // This also clears the caller's fault text when the level passes.
    fault = CheckLevel(data);
    if (!fault.empty()) return std::nullopt;
    return data;
}

// Deals the kinds still on the board out again over the same cells. Each kind keeps its number of
// tiles, so counts that could be cleared before still can.
TripleCheckerboardData TripleBoardRules::RefreshGrid(const TripleLayers& list, const std::function<int(int)>& random) {
    std::map<int, int> remaining;
    for (const auto& [layer, tiles] : list)
        for (const TriplePieceData& tile : tiles) ++remaining[tile.Type];
    TripleCheckerboardData dealt;
    for (const auto& [layer, tiles] : list)
        for (const TriplePieceData& tile : tiles) {
            // Never empty at the pick: remaining starts as the number of tiles and drops by one
            // per tile dealt.
            std::vector<int> open;
            // Each kind is entered once however many of its tiles remain: with six of kind 1 and
            // three of kind 2, random is asked to choose between two, not nine.
            for (const auto& [kind, count] : remaining)
                if (count > 0) open.push_back(kind);
            // random gets the number of choices and should return 0 up to one less; other results
            // are clamped. Without it the lowest kind left is dealt first, which makes the deal
            // repeatable.
            const int pick = random ? random(static_cast<int>(open.size())) : 0;
            const int kind = open[static_cast<size_t>(std::clamp(pick, 0, static_cast<int>(open.size()) - 1))];
            --remaining[kind];
            dealt.List.push_back({kind, layer, tile.Index, tile.ReachesType});
        }
    return dealt;
}

}  // namespace game

/*
 * Works out the ice board's state from plain values and the saved record, without touching the
 * scene. Cells are numbered row by row from the top left, as column + row * grid. A layout gives
 * each gem its top-left cell, `CellsOf` spreads that into the cells it covers, and the gem is
 * uncovered once they are all in the knocked list. For payment, `Level` counts the done levels and
 * `GetList` holds the claimed ones. RandomPut is the one method that changes the record.
 */
#include "events/treasure/TreasureRules.h"

#include <algorithm>
#include <set>

#include "core/data/TreasureData.h"
#include "events/treasure/TreasureConfigs.h"

namespace game {
namespace {

constexpr int kPrizeFallback = 115;
// PayablePrize spells this number out in its fault text, so the two have to change together.
constexpr int kPrizeMost = 999;
constexpr float kProgressStep = 143;
constexpr float kProgressMost = 570;

bool Has(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

// The outer index is the level, the next the layout, the innermost the gem. The range test uses
// `kLevels`, so the table must hold at least that many levels.
const std::vector<std::vector<int>>& TreasureRules::Layouts(int level) {
    static const std::vector<std::vector<std::vector<int>>> layouts = {
        {{0, 8, 10, 3}, {4, 10, 8, 7}, {12, 1, 2, 0}, {9, 8, 0, 3}, {12, 11, 4, 2}},
        {{5, 10, 11, 4, 18}, {3, 10, 1, 13, 21}, {23, 11, 7, 4, 0}, {3, 14, 0, 7, 15}},
        {{28, 6, 4, 14, 1, 31}, {32, 13, 21, 4, 0, 6}, {27, 7, 24, 9, 0, 33}, {10, 6, 14, 22, 1, 30}},
        {{32, 23, 4, 0, 2, 35, 24}, {37, 5, 9, 27, 28, 0, 40}, {32, 4, 8, 14, 30, 19, 36}, {11, 0, 8, 26, 29, 31, 41}},
        {{16, 43, 59, 53, 2, 56, 6, 15}, {16, 28, 18, 0, 34, 3, 6, 31}, {24, 0, 58, 5, 18, 9, 14, 23}},
    };
    static const std::vector<std::vector<int>> none;
    return level >= 0 && level < kLevels ? layouts[static_cast<size_t>(level)] : none;
}

bool TreasureRules::RandomPut(TreasureData& data, const std::function<int(int)>& below) {
    if (!data.PutList.empty()) return false;
    const auto& layouts = Layouts(data.Level);
    if (layouts.empty()) return false;
    const int n = static_cast<int>(layouts.size());
    // The clamp keeps the index valid whatever `below` returns, and without a callback the first
    // layout is taken.
    const int k = std::clamp(below ? below(n) : 0, 0, n - 1);
    data.PutList = layouts[static_cast<size_t>(k)];
    return true;
}

// Gives the cell's centre, with y falling as rows go down. On a grid of 4, cell 0 lies at (-124.5,
// 124.5) and cell 5, in row 1 and column 1, at (-41.5, 41.5).
engine::Vec3 TreasureRules::GetPosition(int cell, int grid) {
    if (grid < 1) return {};
    const float g = static_cast<float>(grid);
    const float r = static_cast<float>(cell / grid);
    const float c = static_cast<float>(cell % grid);
    return {kCell * c + kCell / 2 - kCell / 2 * g, kCell / 2 * g - kCell / 2 - kCell * r, 0};
}

// Keeps the column and mirrors the row. On a grid of 4, child 0 covers cell 12 and child 5 covers
// cell 9.
int TreasureRules::CellOfChild(int k, int grid) {
    if (grid < 1) return k;
    return k % grid + grid * (grid - 1 - k / grid);
}

// A 2 by 2 gem at corner 5 on a grid of 4 covers 5, 6, 9 and 10. The gem has to fit, which
// LayoutFault tests: past the right edge the numbers run on into the next row.
std::vector<int> TreasureRules::CellsOf(int corner, int x, int y, int grid) {
    std::vector<int> cells;
    for (int j = 0; j < y; ++j)
        for (int i = 0; i < x; ++i) cells.push_back(corner + i + j * grid);
    return cells;
}

bool TreasureRules::CheckGemDisappear(const std::vector<int>& knocked, int corner, int x, int y, int grid) {
    const std::vector<int> cells = CellsOf(corner, x, y, grid);
    return std::all_of(cells.begin(), cells.end(), [&](int c) { return Has(knocked, c); });
}

engine::Vec3 TreasureRules::GemPosition(int corner, int x, int y, int grid) {
    const engine::Vec3 a = GetPosition(corner, grid);
    // This is the bottom-right cell: corner 5 with a 2 by 2 gem on a grid of 4 gives 10, and the
    // middle of cells 5 and 10 is the origin.
    const engine::Vec3 b = GetPosition(corner + x + grid * (y - 1) - 1, grid);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

TreasureRules::Edges TreasureRules::EdgesOf(const std::vector<int>& knocked, int cell, int grid) {
    if (grid < 1) return {};
    const int r = cell / grid;
    const int c = cell % grid;
    // The row and column tests keep neighbours inside the grid. On a grid of 4, cell 4 starts row
    // 1, and cell - 1 would be cell 3 at the far end of row 0.
    return {.top = r >= 1 && Has(knocked, cell - grid),
            .bottom = r + 1 < grid && Has(knocked, cell + grid),
            .left = c >= 1 && Has(knocked, cell - 1),
            .right = c + 1 < grid && Has(knocked, cell + 1)};
}

std::vector<int> TreasureRules::Uncovered(const TreasureData& data, const TreasureItemsConfigs& row) {
    std::vector<int> found;
    // Before a layout is drawn `PutList` is empty, so no gem counts as uncovered.
    const size_t n = std::min(row.List.size(), data.PutList.size());
    for (size_t i = 0; i < n; ++i) {
        const TreasureItemsGridConfigs& gem = row.List[i];
        if (CheckGemDisappear(data.KnockedList, data.PutList[i], gem.X, gem.Y, row.GridCount))
            found.push_back(static_cast<int>(i));
    }
    return found;
}

bool TreasureRules::AllUncovered(const TreasureData& data, const TreasureItemsConfigs& row) {
    // Without the first test a row with no gems would count as finished, since zero found would
    // equal zero listed.
    return !row.List.empty() && data.PutList.size() == row.List.size() && Uncovered(data, row).size() == row.List.size();
}

// Level 3 gives 429; level 4 would give 572 and is held at 570. A negative level counts as 0.
float TreasureRules::Progress(int level) { return std::min(kProgressMost, static_cast<float>(std::max(level, 0)) * kProgressStep); }

bool TreasureRules::Claimed(const TreasureData& data, int level) { return Has(data.GetList, level); }

bool TreasureRules::Claimable(const TreasureData& data, int level) {
    // With `Level` at 2, levels 0 and 1 are done and level 2 is still being played.
    return level >= 0 && level < data.Level && !Claimed(data, level);
}

std::vector<int> TreasureRules::Unclaimed(const TreasureData& data) {
    std::vector<int> levels;
    for (int i = 0; i < std::min(data.Level, kLevels); ++i)
        if (Claimable(data, i)) levels.push_back(i);
    return levels;
}

CommodityItem TreasureRules::GetCommodityItem(const CommodityItem& item, const CommodityItem& prize) {
    return item.Type == CommodityType::Network ? prize : item;
}

std::vector<CommodityItem> TreasureRules::GetCommodityItemList(const std::vector<CommodityItem>& list,
                                                               const CommodityItem& prize) {
    std::vector<CommodityItem> paid;
    paid.reserve(list.size());
    for (const CommodityItem& item : list) paid.push_back(GetCommodityItem(item, prize));
    return paid;
}

// Only board pieces are tested. `why` is written only when the prize is replaced, so the caller
// should pass in an empty string.
CommodityItem TreasureRules::PayablePrize(const CommodityItem& prize, const std::function<bool(int)>& hasRow,
                                          std::string* why) {
    if (prize.Type != CommodityType::Piece) return prize;
    std::string fault;
    if (prize.Count > kPrizeMost) fault = "a count above 999";
    else if (prize.Count < 1) fault = "no count";
    else if (!hasRow || !hasRow(prize.ItemId)) fault = "no merge row";
    if (fault.empty()) return prize;
    if (why) *why = fault;
    return {CommodityType::Piece, kPrizeFallback, 1};
}

std::string TreasureRules::LayoutFault(const TreasureItemsConfigs& row, const std::vector<int>& layout) {
    const int g = row.GridCount;
    // Equal sizes are settled first because the loop uses one index for both lists.
    if (layout.size() != row.List.size())
        return std::to_string(layout.size()) + " corners for " + std::to_string(row.List.size()) + " gems";
    std::set<int> used;
    for (size_t i = 0; i < layout.size(); ++i) {
        const TreasureItemsGridConfigs& gem = row.List[i];
        const int corner = layout[i];
        // `g < 1` has to come first, as it keeps the divisions from running on a zero grid. On a
        // grid of 4, corner 7 is in column 3, so a gem 2 wide gives 5 and leaves the grid.
        if (g < 1 || corner < 0 || corner / g + gem.Y > g || corner % g + gem.X > g || gem.X < 1 || gem.Y < 1)
            return "gem " + std::to_string(i) + " at " + std::to_string(corner) + " leaves the grid";
        for (const int c : CellsOf(corner, gem.X, gem.Y, g))
            if (!used.insert(c).second) return "gem " + std::to_string(i) + " shares cell " + std::to_string(c);
    }
    return {};
}

}  // namespace game

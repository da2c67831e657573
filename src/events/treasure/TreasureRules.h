#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"

namespace game {

struct TreasureData;
struct TreasureItemsConfigs;

// The ice board's rules over the saved record: the fixed gem layouts, the grid's geometry, the
// uncover test, the edges of broken ice, the progress bar and which levels pay.
class TreasureRules {
public:
    static constexpr int kLevels = 5;
    static constexpr float kCell = 83;
    static constexpr int kClaimsMax = 5;

    // The hand-made layouts of a level (the top-left cell of each gem, in gem order); none
    // for a level outside 0..4.
    static const std::vector<std::vector<int>>& Layouts(int level);
    // Draws a layout into an empty `PutList`; a drawn one stays. `below(n)` is a random
    // integer in [0, n). False when nothing was drawn.
    static bool RandomPut(TreasureData& data, const std::function<int(int)>& below);

    // The local position of cell `cell` on a grid of side `grid`, centred on the origin.
    static engine::Vec3 GetPosition(int cell, int grid);
    // The cell under ice child `k`: children run bottom row first.
    static int CellOfChild(int k, int grid);
    // The cells a gem of `x` by `y` covers from its top-left cell.
    static std::vector<int> CellsOf(int corner, int x, int y, int grid);
    static bool CheckGemDisappear(const std::vector<int>& knocked, int corner, int x, int y, int grid);
    // The middle of a gem: between its top-left and bottom-right cells.
    static engine::Vec3 GemPosition(int corner, int x, int y, int grid);

    // Which edges of a tile show: the sides whose neighbour's ice is gone.
    struct Edges {
        bool top = false;
        bool bottom = false;
        bool left = false;
        bool right = false;
    };
    static Edges EdgesOf(const std::vector<int>& knocked, int cell, int grid);

    // The gems of the level whose every cell is broken, in gem order.
    static std::vector<int> Uncovered(const TreasureData& data, const TreasureItemsConfigs& row);
    static bool AllUncovered(const TreasureData& data, const TreasureItemsConfigs& row);

    // The progress bar's width.
    static float Progress(int level);
    // A level's reward can be claimed: it is done and not claimed yet.
    static bool Claimable(const TreasureData& data, int level);
    static bool Claimed(const TreasureData& data, int level);
    // The done levels not yet claimed, lowest first.
    static std::vector<int> Unclaimed(const TreasureData& data);

    // A reward entry as paid: a Type 4 entry becomes the prize.
    static CommodityItem GetCommodityItem(const CommodityItem& item, const CommodityItem& prize);
    static std::vector<CommodityItem> GetCommodityItemList(const std::vector<CommodityItem>& list,
                                                           const CommodityItem& prize);
    // The prize as it can be paid: a board piece without its merge row (`hasRow`), or more than
    // 999 of it, becomes one piece 115; the text says why (empty when it stands).
    static CommodityItem PayablePrize(const CommodityItem& prize, const std::function<bool(int)>& hasRow,
                                      std::string* why = nullptr);

    // What is wrong with laying `layout` on `row`'s grid: a gem out of the grid, two sharing a
    // cell, or a gem count that does not match; empty when it fits.
    static std::string LayoutFault(const TreasureItemsConfigs& row, const std::vector<int>& layout);
};

}  // namespace game

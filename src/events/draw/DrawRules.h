#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/Activity.h"
#include "core/CommodityItem.h"

namespace game {

struct DrawConfigs;
struct DrawData;

// The colour-code game: the code's length by level, the code itself, a placement, the row
// check, the next row after a wrong one, the level change, the recovery on opening, the final
// reward, the points earned and the pack's options.
class DrawRules {
public:
    static constexpr int kActivity = Id(Activity::Draw);
    static constexpr int kColours = 7;
    // A uniform whole number in [0, n).
    using Pick = std::function<int(int n)>;

    // 3 colours for levels 0..2, 4 for 3..5, 5 for 6..9, 6 for 10..12, 7 from 13 on.
    static int GetCount(int level);
    // A new code of `count` different colours and one empty row, unless one exists and
    // `isRefresh` is clear; colour 0 comes first while the guide is due. True when it drew.
    static bool RandomInit(DrawData& data, int count, bool isRefresh, const Pick& pick);
    // The code's colours in ascending order, as the buttons show them.
    static std::vector<int> Buttons(const DrawData& data);
    // Whether the current row already holds `colour` (its button is hidden).
    static bool InCurrentRow(const DrawData& data, int colour);

    enum class Place { Placed, Full, NoPoints };
    // One point for `colour` in the current row's first empty slot; `slot` gets where it went.
    static Place Placement(DrawData& data, int colour, int* slot = nullptr);
    static int Filled(const DrawData& data);
    // Positions of the last row that hold the code's colour.
    static int GetRightCount(const DrawData& data);
    static bool IsSolved(const DrawData& data);
    // After a wrong row: a new row that keeps every exact slot.
    static void InsertRow(DrawData& data);
    // The level's reward, the next level and its code; empty past the levels.
    static std::vector<CommodityItem> Success(DrawData& data, const DrawConfigs& configs, const Pick& pick);
    // On opening: a solved, unpaid row is paid (the code is drawn later in the same opening), and
    // a full wrong row gets an empty one after it. Returns what was paid.
    static std::vector<CommodityItem> Recover(DrawData& data, const DrawConfigs& configs);
    static bool IsPictureDone(const DrawData& data, const DrawConfigs& configs);
    // The final reward, once: empty when the picture is not done or was paid already.
    static std::vector<CommodityItem> Finish(DrawData& data, const DrawConfigs& configs);

    // What an order gives: `Candy` - 1, nothing below 1.
    static int OrderPoints(int candy);
    // Adds earned points; an amount below 1 adds nothing. True when it added.
    static bool Earn(DrawData& data, int count);

    // Videos a day by player group 1..4 (a paying player is group 1).
    static int VideosADay(int group);
    // The pack's option 0 (a video), 1 and 2 (purchases).
    static std::vector<CommodityItem> Option(int index);
};

}  // namespace game

#pragma once

namespace game {

// What an item does: the merge item table's ItemCate column.
enum class PieceFunctionType : int {
    Tool = 0,
    AutoTool = 1,
    Normal = 2,
    Res = 3,
    Box = 4,
    PickBox = 5,
    DTool = 6,
    Prop = 7,
    Card = 8,
};

}  // namespace game

#pragma once

#include <functional>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class GameDataMgr;
struct MergeItemInfoExcelItem;

// A row of reward item slots, centred: one item in the middle, two a pair apart, three or
// more from a fixed left edge. Each slot's child "icon" shows the item's picture, its badge
// "level" (with a child "text") the item's level, and a tap reports the item id. Slots beyond
// the items hide; items beyond the slots are not shown.
class RewardSlotRow {
public:
    struct Spacing {
        float pair;  // distance between the two slots of a pair
        float many;  // step between slots when there are three or more
        float y;
    };

    static float SlotX(int index, int count, const Spacing& spacing);
    static void Lay(const std::vector<engine::Node*>& slots, const std::vector<int>& itemIds, const Spacing& spacing,
                    const GameDataMgr* tables, const std::function<void(int itemId)>& onClick);
    // The badge shows the item's level for a chain of several levels, and hides otherwise.
    static void ShowLevel(engine::Node* badge, const MergeItemInfoExcelItem* row);
    // As above, the badge beside a picture drawn `side` units square rather than on it: at the
    // picture's lower right as a board piece wears it, at its own size however small the picture.
    static void ShowLevel(engine::Node* badge, const MergeItemInfoExcelItem* row, float side);
};

}  // namespace game

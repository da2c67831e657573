#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace game {

class CheckerboardPanel;
class TaskItemMgr;

// The board's side of the orders: what the player holds, which items the open orders want,
// and taking an order's items off the board and out of the backpack.
class CheckerboardTasks {
public:
    using Counts = std::map<int, int>;

    // Normal board pieces, and every backpack entry whatever its state.
    static Counts GetCheckerboardAndKnapsackItemCount(const CheckerboardPanel& board);
    // Normal board pieces only.
    static Counts GetCheckerboardItemCount(const CheckerboardPanel& board);
    // The ids of `list` that the board's normal pieces cannot supply, once each, in first-seen order.
    static std::vector<std::pair<int, int>> IsUseKnapsack(const CheckerboardPanel& board, const std::vector<int>& list);
    // Rebuilds the board's wanted items from the cards, in the strip's order.
    static void TaskListInit(CheckerboardPanel& board, const std::vector<TaskItemMgr*>& cards);
    // Takes one piece per id: a normal board piece first, else a backpack entry; the icons fly
    // to `p` (effect layer). Changes the records only; the caller saves.
    static void DestroyPiece(CheckerboardPanel& board, const std::vector<int>& list, engine::Vec3 p);
};

}  // namespace game

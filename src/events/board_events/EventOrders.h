#pragma once

#include <map>
#include <vector>

#include "core/BoardEventTaskExcelItem.h"
#include "engine/Math.h"

namespace game {

class EventBoardPanel;
class GameDataMgr;
struct AliceData;
struct BoardEventRow;

// The rules of an event's orders, apart from their cards: which slots a board fills, the order
// of the strip, and the completion of an order.
class EventOrders {
public:
    struct Ticks {
        std::vector<bool> slots;  // one per wanted piece
        int complete = 0;
        bool ready = false;
    };
    // One card as the strip's re-check sees it.
    struct Card {
        bool done = false;
        bool ready = false;
        bool turnedReady = false;  // was not ready before this re-check
        int satisfied = 0;
    };

    // Each slot takes one piece: an id listed twice needs two pieces of it.
    static Ticks Tick(const std::vector<int>& targets, const std::map<int, int>& counts);
    // The strip's order after a re-check: `cards` in their current order; the result lists
    // their indices in the new order (done, ready, then by satisfied slots, 2 to 0).
    static std::vector<int> Order(const std::vector<Card>& cards);
    // The event's order row of `id`; null when its table lacks it.
    static const BoardEventTaskExcelItem* Row(const BoardEventRow& spec, const GameDataMgr& tables, int id);
    // Board items that orders can take, by item id.
    static std::map<int, int> Counts(const EventBoardPanel& board);
    static bool Counted(const BoardEventRow& spec, int status);

    // Completes the order `row` when the board holds its pieces: takes them (first piece in
    // the map's order for each entry), pays the coins, replaces the order by its follow-ups,
    // pushes the reward piece and saves once. False, with nothing changed, otherwise.
    static bool Complete(EventBoardPanel& board, const BoardEventTaskExcelItem& row, engine::Vec3 to);
    // The order list after completing `id`: its first copy removed, the follow-ups appended.
    static void ReduceTaskItem(AliceData& data, const BoardEventTaskExcelItem& row);
};

}  // namespace game

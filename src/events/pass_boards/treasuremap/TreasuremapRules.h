#pragma once

#include <functional>
#include <vector>

#include "core/data/TreasuremapData.h"

namespace game {

class GameDataMgr;

// The Treasuremap event's rules that need no panel: the main board's drop, the first start,
// the role reward's 24-hour period and its draw table.
class TreasuremapRules {
public:
    static constexpr int kMapChain = 43;
    static constexpr int kFirstMap = 157;
    static constexpr int kTopMap = 166;
    static constexpr int kPeriod = 86400;
    static constexpr int kBubble = 600;
    static constexpr int kPackWindow = 3600;

    // The item a draw r in [0, 1) gives, or 0.
    static int DrawChestItem(float r, bool boost);
    // One energy-paid main-board output. Returns the item put into the chest, or 0; no save.
    static int UpdateTreasuremapData(TreasuremapData& record, const GameDataMgr& tables, bool running, bool boost,
                                     float r);

    // A new edition's first board: one first map in the chest and three on the board.
    static void InitTreasureCheckboardData(TreasuremapData& record);

    // The first start: clears IsStart and starts the first period. What follows depends on
    // whether the panel was ever opened (IsGuide). False when nothing was due.
    static bool FirstStart(TreasuremapData& record, int now, int start);

    // The first period's start, once, while its time is still unset (the button showing or the
    // panel evaluating, whichever comes first).
    static void StartPeriodOnce(TreasuremapData& record, int now, int start);
    // The period evaluation at the panel: true when a role reward is due now (the next
    // period, the pack window and the countdown are then set); `downTime` is the countdown.
    // Time is read as unset only while IsRefreshTime is set, so a time bubble that takes it
    // below zero early in the event keeps the period instead of restarting a whole day.
    static bool EvaluatePeriod(TreasuremapData& record, int now, int start, int& downTime);
    // A time bubble: the current period ten minutes older.
    static void ReduceRewardTime(TreasuremapData& record) { record.Time -= kBubble; }

    // The draw table: up to three lists, keyed by the highest map piece.
    static std::vector<std::vector<int>> GetList(int itemId);
    // Two draws from each non-empty list; `pick(n)` chooses in [0, n).
    static std::vector<int> RoleDraws(int itemId, const std::function<int(int)>& pick);
};

}  // namespace game

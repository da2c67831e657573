#pragma once

#include <map>
#include <vector>

#include "core/TaskItemInfoExcelItem.h"

namespace game {

class GameDataMgr;
struct PlayerData;

// The rules on the list of open orders that need no screen: which order comes next, which
// orders a pause or a held item adds, which timed orders run out, and the daily limited draw.
// Nothing here saves; the callers save once with whatever else changed.
class OrderList {
public:
    using Counts = std::map<int, int>;

    static constexpr int kNormalEnd = 100000;
    static constexpr int kResidentEnd = 200000;
    static constexpr int kAlbumEnd = 300000;
    static constexpr int kSeasonEnd = 400000;
    static constexpr int kEventLimitedEnd = 500000;
    static constexpr int kDailyLimited = 600000;
    static constexpr int kLongList = 16;
    static constexpr int kInsertPause = 10801;
    static constexpr int kLimitedSeconds = 3600;

    OrderList(PlayerData& player, const GameDataMgr& tables) : player_(player), tables_(tables) {}

    // The album season's fields that its orders count on, in the player's record. The album's
    // module hands them in; without it no season order comes and none counts down.
    struct SeasonFields {
        int* lastOrder = nullptr;  // the last completed season order
        int* count = nullptr;      // completions towards the next season order
        int* end = nullptr;        // the open season order's end
        bool* armed = nullptr;     // its timer runs
        bool running = false;      // the season runs
    };
    using SeasonLookup = SeasonFields (*)(PlayerData& player);
    static SeasonLookup& SeasonOf();
    static SeasonFields Season(PlayerData& player);

    const TaskItemInfoExcelItem* Row(int id) const;

    // Removes the first occurrence of `id`; false when it is not open.
    static bool Remove(std::vector<int>& list, int id);
    // Removes the first id in [from, to]; the id removed, or -1.
    static int RemoveFirstInRange(std::vector<int>& list, int from, int to);

    // The list after `row` was completed: the next order, the album's orders and the fallback.
    // Returns the analytics code to send (an album chain order's id), or -1 for none.
    int ReduceTaskItem(const TaskItemInfoExcelItem& row, int now) const;
    bool CheckSeasonCardTask() const;

    // The orders a long pause adds (chosen at random, one per new character), appended to the
    // list alone; empty while the pause is short or three characters already wait.
    std::vector<int> CheckInsertTask(int now) const;
    // The resident orders that `counts` now call for, added through AddTaskItem.
    std::vector<int> CheckResident(const Counts& counts) const;

    // The daily limited order of game day `day`; true when an order was drawn.
    bool RefreshLimitedTaskItem(int day, int now) const;

private:
    void SeasonCardTask(int now) const;
    void NextNormalTask() const;
    void FallbackTask(int completedId) const;

    PlayerData& player_;
    const GameDataMgr& tables_;
};

}  // namespace game

/*
 * Applies the order rules directly to the player's TaskData and TaskLimitedData, with the order
 * table as the source of candidates. The id range of a finished order decides its path in
 * ReduceTaskItem: it is removed and, depending on the range, a successor, a season order or a
 * fallback comes in. CheckInsertTask, CheckResident and RefreshLimitedTaskItem add orders for
 * other causes: a long pause, held items and a new day. The methods are const yet change the
 * record, which they reach through a reference.
 */
#include "board/OrderList.h"

#include <algorithm>
#include <limits>
#include <set>

#include "core/GameDataMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Random.h"

namespace game {
namespace {

constexpr int kRandomNext = 1;
constexpr int kRandomFallback = 2;
constexpr int kRandomInsert = 4;
constexpr int kMaxInserted = 5;
constexpr int kSeasonFirst = 300001;
constexpr int kAlbumFirst = 200001;
constexpr int kLongCardItem = 173;
constexpr int kSeasonEvery = 2;

struct Resident {
    int order;
    int item;
};
constexpr Resident kResidents[] = {{100000, 1031}, {100001, 1129}, {100002, 1415}, {100003, 1226}};

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

int CountOf(const OrderList::Counts& counts, int item) {
    const auto it = counts.find(item);
    return it == counts.end() ? 0 : it->second;
}

}  // namespace

const TaskItemInfoExcelItem* OrderList::Row(int id) const { return tables_.TaskItemInfoExcelData.GetExcelItem(id); }

bool OrderList::Remove(std::vector<int>& list, int id) {
    const auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

int OrderList::RemoveFirstInRange(std::vector<int>& list, int from, int to) {
    const auto it = std::find_if(list.begin(), list.end(), [from, to](int id) { return id >= from && id <= to; });
    if (it == list.end()) return -1;
    const int id = *it;
    list.erase(it);
    return id;
}

// The function-local variable is handed out by reference so that another module can assign it;
// until then it is null and Season returns fields that are null and not running.
OrderList::SeasonLookup& OrderList::SeasonOf() {
    static SeasonLookup lookup = nullptr;
    return lookup;
}

OrderList::SeasonFields OrderList::Season(PlayerData& player) {
    const SeasonLookup lookup = SeasonOf();
    return lookup ? lookup(player) : SeasonFields{};
}

bool OrderList::CheckSeasonCardTask() const {
    const auto& list = RecordOf(player_.TaskData).List;
    return std::none_of(list.begin(), list.end(), [](int id) { return id >= kAlbumEnd && id <= kSeasonEnd; });
}

int OrderList::ReduceTaskItem(const TaskItemInfoExcelItem& row, int now) const {
    TaskData& task = RecordOf(player_.TaskData);
    const int id = row.Id;
    // Tested first because an inserted order is known by its RandomTask and not by its id; it
    // brings no successor and does not count towards the season.
    if (id >= kSeasonEnd || row.RandomTask == kRandomInsert) {
        Remove(task.List, id);
        return -1;
    }
    // Finishing a season order stores its id, from which SeasonCardTask finds the next one, and
    // starts the count again.
    if (id >= kAlbumEnd) {
        const SeasonFields season = Season(player_);
        if (season.lastOrder) *season.lastOrder = id;
        if (season.count) *season.count = 0;
        Remove(task.List, id);
        return id;
    }
    SeasonCardTask(now);
    if (id >= kResidentEnd) {
        // The chain goes on with the next id and starts over at its end: after 200007 comes 200008
        // if it has a row, else 200001.
        UtilTools::AddTaskItem(task, Row(id + 1) ? id + 1 : kAlbumFirst);
        Remove(task.List, id);
        return id;
    }
    // The finished order is still in the list here and counts against kLongList: with 17 entries,
    // itself included, nothing is added, while with 16 one may be.
    NextNormalTask();
    Remove(task.List, id);
    if (task.List.empty()) FallbackTask(id);
    return -1;
}

void OrderList::SeasonCardTask(int now) const {
    const SeasonFields season = Season(player_);
    if (!season.running || !season.lastOrder || !season.count || !season.end || !season.armed) return;
    if (!CheckSeasonCardTask()) return;
    // Counts 1 and 2 return; the third completion opens an order and resets the count. Completions
    // while a season order is open do not get this far.
    if (++*season.count <= kSeasonEvery) return;
    *season.count = 0;
    const TaskItemInfoExcelItem* next = Row(*season.lastOrder + 1);
    UtilTools::AddTaskItem(RecordOf(player_.TaskData), next ? next->Id : kSeasonFirst);
    *season.armed = true;
    *season.end = now + (next && next->Card == kLongCardItem ? 3600 : 1800);
}

void OrderList::NextNormalTask() const {
    TaskData& task = RecordOf(player_.TaskData);
    if (static_cast<int>(task.List.size()) > kLongList) return;
    for (const TaskItemInfoExcelItem& r : tables_.TaskItemInfoExcelData.items) {
        if (r.Level > player_.Level || r.RandomTask != kRandomNext || r.Id >= kNormalEnd || Holds(task.Complete, r.Id))
            continue;
        UtilTools::AddTaskItem(task, r.Id);
        return;
    }
}

void OrderList::FallbackTask(int completedId) const {
    std::vector<int> ids;
    for (const TaskItemInfoExcelItem& r : tables_.TaskItemInfoExcelData.items)
        if (r.Level == player_.Level && r.RandomTask == kRandomFallback && r.Id < kNormalEnd) ids.push_back(r.Id);
    if (ids.empty()) return;
    auto& list = RecordOf(player_.TaskData).List;
    // The ids are taken as ascending. With 12, 15 and 19, finishing 15 gives 19, and finishing 19
    // or a resident order such as 100001 wraps to 12. Past this test the last id is larger than
    // the finished one, so the search below finds a match and needs no end check.
    if (completedId >= ids.back()) {
        list.push_back(ids.front());
        return;
    }
    const auto next = std::find_if(ids.begin(), ids.end(), [completedId](int id) { return id > completedId; });
    list.push_back(*next);
}

std::vector<int> OrderList::CheckInsertTask(int now) const {
    // Subtracting in 64 bits: a corrupt save's time must not overflow the pause.
    if (static_cast<long long>(now) - player_.CompleteTaskTime < kInsertPause) return {};
    TaskData& task = RecordOf(player_.TaskData);
    std::set<int> characters;
    for (const int id : task.List)
        if (const TaskItemInfoExcelItem* r = Row(id)) characters.insert(r->TaskAvatar);
    if (characters.size() > 2) return {};
    std::vector<const TaskItemInfoExcelItem*> candidates;
    for (const TaskItemInfoExcelItem& r : tables_.TaskItemInfoExcelData.items)
        if (r.RandomTask == kRandomInsert && !characters.count(r.TaskAvatar) && !Holds(task.List, r.Id))
            candidates.push_back(&r);
    std::vector<int> added;
    const size_t rounds = std::min<size_t>(kMaxInserted, candidates.size());
    for (size_t i = 0; i < rounds; ++i) {
        // The last pick brought its character in, so that character's other orders drop out. Six
        // candidates of two characters thus give two orders: the third round finds none left.
        std::erase_if(candidates, [&characters](const TaskItemInfoExcelItem* r) { return characters.count(r->TaskAvatar) > 0; });
        if (candidates.empty()) break;
        const TaskItemInfoExcelItem* pick = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        task.List.push_back(pick->Id);
        characters.insert(pick->TaskAvatar);
        added.push_back(pick->Id);
    }
    return added;
}

std::vector<int> OrderList::CheckResident(const Counts& counts) const {
    TaskData& task = RecordOf(player_.TaskData);
    std::vector<int> added;
    for (const Resident& r : kResidents) {
        if (Holds(task.List, r.order) || CountOf(counts, r.item) < 2) continue;
        UtilTools::AddTaskItem(task, r.order);
        added.push_back(r.order);
    }
    return added;
}

bool OrderList::RefreshLimitedTaskItem(int day, int now) const {
    TaskLimitedData& limited = RecordOf(player_.TaskLimitedData);
    // A draw on day 10 blocks day 11; day 12 is the next that passes, as 10 + 1 >= 12 is false.
    if (static_cast<long long>(limited.LimitedDay) + 1 >= day) return false;
    // Stored before the draw, so a day on which nothing is eligible is used up too.
    limited.LimitedDay = day;
    limited.LimitedTime = now + kLimitedSeconds;
    std::vector<int> eligible;
    for (const TaskItemInfoExcelItem& r : tables_.TaskItemInfoExcelData.items)
        if (r.Id >= kDailyLimited && r.Level <= player_.Level) eligible.push_back(r.Id);
    if (eligible.empty()) return false;
    std::vector<int> candidates;
    for (const int id : eligible)
        if (!Holds(limited.TaskList, id)) candidates.push_back(id);
    // TaskList remembers drawn ids so that none repeats until the eligible ones have all come up;
    // then it is emptied and the round starts again.
    if (candidates.empty()) {
        limited.TaskList.clear();
        candidates = eligible;
    }
    const int pick = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    auto& list = RecordOf(player_.TaskData).List;
    RemoveFirstInRange(list, kDailyLimited, std::numeric_limits<int>::max());
    list.push_back(pick);
    limited.TaskList.push_back(pick);
    return true;
}

}  // namespace game

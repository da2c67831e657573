/*
 * Decides which orders a board can fill, how their cards are sorted and what completing one
 * changes. Counts gathers the usable pieces and Tick matches them against an order's wanted ids.
 * Complete repeats that match on the live board before it touches anything, then updates the event
 * record and saves. Order works on card states alone and returns indices, so the caller moves the
 * cards.
 */
#include "events/board_events/EventOrders.h"

#include <algorithm>

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/data/AliceData.h"
#include "engine/Log.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPiece.h"

namespace game {

EventOrders::Ticks EventOrders::Tick(const std::vector<int>& targets, const std::map<int, int>& counts) {
    Ticks t;
    std::map<int, int> used;
    for (const int id : targets) {
        const auto it = counts.find(id);
        // Pieces already claimed by earlier slots are subtracted. Targets 7, 7 with one piece of
        // 7: the first slot sees 1 - 0 = 1 and is filled, the second sees 1 - 1 = 0 and is not.
        const int available = (it == counts.end() ? 0 : it->second) - used[id]++;
        t.slots.push_back(available > 0);
        if (available > 0) ++t.complete;
    }
    // An order with no targets is never ready.
    t.ready = !targets.empty() && t.complete == static_cast<int>(targets.size());
    return t;
}

std::vector<int> EventOrders::Order(const std::vector<Card>& cards) {
    const int n = static_cast<int>(cards.size());
    std::vector<int> strip(cards.size());
    for (int i = 0; i < n; ++i) strip[i] = i;
    // A card that turns ready goes first at once; the visit order stays the old one.
    for (int i = 0; i < n; ++i) {
        // Each such card goes to the very front, so the last one visited leads: with cards 1 and 3
        // of four, the strip goes from 0 1 2 3 to 1 0 2 3, then to 3 1 0 2.
        if (cards[i].done || !cards[i].turnedReady) continue;
        strip.erase(std::find(strip.begin(), strip.end(), i));
        strip.insert(strip.begin(), i);
    }
    int done = 0, ready = 0, s[3] = {0, 0, 0};
    for (const Card& c : cards) {
        if (c.done) ++done;
        else if (c.ready) ++ready;
        else ++s[std::clamp(c.satisfied, 0, 2)];
    }
    // Indexed by satisfied slots, with the fuller groups first. One done, one ready, one card with
    // two slots and two with one slot give starts 5, 3 and 2 for k = 0, 1 and 2.
    const int start[3] = {done + ready + s[2] + s[1], done + ready + s[2], done + ready};
    int doneSeen = 0, readySeen = 0, seen[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const Card& c = cards[i];
        int at = 0;
        if (c.done) at = doneSeen++;
        else if (c.ready) at = done + readySeen++;
        else {
            // Three or more satisfied slots count as two.
            const int k = std::clamp(c.satisfied, 0, 2);
            // One past the group's start, as the strip has always placed them.
            at = 1 + start[k] + seen[k]++;
        }
        strip.erase(std::find(strip.begin(), strip.end(), i));
        // The erase leaves the strip one shorter and the position may be one past its group's
        // start, so it is capped at the end. A lone unready card asks for position 1 of an empty
        // strip and lands at 0.
        strip.insert(strip.begin() + std::min(at, static_cast<int>(strip.size())), i);
    }
    return strip;
}

// Activities other than Wizard and Easter read the Alice table.
const BoardEventTaskExcelItem* EventOrders::Row(const BoardEventRow& spec, const GameDataMgr& tables, int id) {
    if (spec.activity == BoardEventRow::Wizard().activity) return tables.WizardTaskItemInfoExcelData.GetExcelItem(id);
    if (spec.activity == BoardEventRow::Easter().activity) return tables.EasterTaskItemInfoExcelData.GetExcelItem(id);
    return tables.AliceTaskItemInfoExcelData.GetExcelItem(id);
}

// Buried pieces count only for events whose spec sets destroyTakesBurial.
bool EventOrders::Counted(const BoardEventRow& spec, int status) {
    const auto s = static_cast<PieceState>(status);
    return s == PieceState::Normal || (spec.destroyTakesBurial && s == PieceState::Burial);
}

std::map<int, int> EventOrders::Counts(const EventBoardPanel& board) {
    std::map<int, int> counts;
    for (const int cell : board.Pieces.Keys()) {
        const EventPiece* p = board.Pieces.Find(cell);
        // Pieces already marked as destroyed are left out, so they cannot fill an order again.
        if (p && !p->IsDestroy && Counted(board.spec(), static_cast<int>(p->Data.Status))) ++counts[p->Data.ItemId];
    }
    return counts;
}

void EventOrders::ReduceTaskItem(AliceData& data, const BoardEventTaskExcelItem& row) {
    if (!data.TaskData) data.TaskData = std::make_shared<TaskData>();
    std::vector<int>& list = data.TaskData->List;
    const auto it = std::find(list.begin(), list.end(), row.Id);
    // Only the first copy goes: list 4, 9, 4 with follow-up 6 becomes 9, 4, 6 after completing 4.
    // An id that is not listed removes nothing, yet its follow-ups are still appended, so Complete
    // checks for it first.
    if (it != list.end()) list.erase(it);
    list.insert(list.end(), row.PostTask.begin(), row.PostTask.end());
}

bool EventOrders::Complete(EventBoardPanel& board, const BoardEventTaskExcelItem& row, engine::Vec3 to) {
    AliceData& data = board.Record();
    const std::vector<int>* open = data.TaskData ? &data.TaskData->List : nullptr;
    if (!open || std::find(open->begin(), open->end(), row.Id) == open->end()) {
        engine::Log::Warning(board.spec().name, ": order ", row.Id, " is not open; nothing is completed");
        return false;
    }
    // Counted afresh from the board instead of relying on what a card last showed. Both refusals
    // must stay ahead of the first change, since nothing is rolled back.
    if (!Tick(row.TargetIds, Counts(board)).ready) {
        engine::Log::Warning(board.spec().name, ": order ", row.Id, " lacks pieces on the board; nothing is completed");
        return false;
    }
    // Every change below lands in the record before the one save, so a restart finds all or none.
    board.DestroyPiece(row.TargetIds, to);
    data.Count += row.RewardCoin;
    ReduceTaskItem(data, row);
    // A reward id of 0 or less means the order gives no piece.
    if (row.RewardId > 0) data.ChestData.push_back(row.RewardId);
    // Must stay ahead of Save, so that whatever it writes to the record goes out with that save.
    board.ApplicationPause();
    PlayerDataManager::Save();
    return true;
}

}  // namespace game

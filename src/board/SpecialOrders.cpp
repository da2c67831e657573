/*
 * Drives the special orders through their saved stages and clears away the item chains of finished
 * ones. TriggerSpecial puts an order into the empty record as Start, Accept and LetsGo move it to
 * Accept and Ing, and CompleteSpecity sets Reward once its targets are held. The task joins the
 * Complete list at LetsGo, before it is finished, so code reading that list must also look at the
 * current record. Most steps fetch their row through Current, which may itself reset the record.
 */
#include "board/SpecialOrders.h"

#include <algorithm>

#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

// Borrowed, not owned: the configuration passed to Override must stay alive until it is replaced
// or set back to null.
const SpecialTaskConfigs* overridden = nullptr;

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

bool Held(const SpecialOrders::Counts& counts, int itemId) {
    const auto it = counts.find(itemId);
    // An item that is absent and one with a count of 0 are treated alike.
    return it != counts.end() && it->second >= 1;
}

bool InChains(const GameDataMgr& tables, int itemId, const std::vector<PieceType>& chains) {
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(itemId);
    return row && std::find(chains.begin(), chains.end(), static_cast<PieceType>(row->MergeType)) != chains.end();
}

}  // namespace

const SpecialTaskConfigs& SpecialOrders::Shipped() {
    // Tested on every call, so an override takes effect even after the shipped chain has been
    // loaded, and null brings the shipped one back.
    if (overridden) return *overridden;
    // Loaded on first use and kept; a failed read is logged once and not tried again.
    static const SpecialTaskConfigs chain = [] {
        SpecialTaskConfigs data;
        const auto text = engine::Resources::LoadText("configs/SpecialTaskConfigs");
        if (!text || !engine::Json::Read(*text, data))
            engine::Log::Error("SpecialOrders: configs/SpecialTaskConfigs is missing or unreadable; no special orders");
        return data;
    }();
    return chain;
}

void SpecialOrders::Override(const SpecialTaskConfigs* chain) { overridden = chain; }

// The pointer leads into the active configuration's list, so it is valid only as long as that
// configuration.
const SpecityTaskItemsConfigs* SpecialOrders::Row(int taskId) {
    for (const SpecityTaskItemsConfigs& row : Shipped().List)
        if (row.TaskId == taskId) return &row;
    return nullptr;
}

const SpecityTaskItemsConfigs* SpecialOrders::Current(PlayerData& player) {
    SpecialTaskData& special = RecordOf(player.SpecialTaskData);
    if (special.Id == 0) return nullptr;
    if (const SpecityTaskItemsConfigs* row = Row(special.Id)) return row;
    engine::Log::Warning("SpecialOrders: the saved special order ", special.Id, " is not in the chain; it is dropped");
    // An Id without a row would block TriggerSpecial for good, since that needs Id 0. Asking for
    // the current order can therefore change the save data.
    special = SpecialTaskData{};
    return nullptr;
}

std::vector<int> SpecialOrders::TargetIds(PlayerData& player) {
    const SpecityTaskItemsConfigs* row = Current(player);
    return row ? row->TargetId : std::vector<int>{};
}

bool SpecialOrders::TriggerSpecial(PlayerData& player, const Counts& counts) {
    SpecialTaskData& special = RecordOf(player.SpecialTaskData);
    if (special.Id != 0) return false;
    const std::vector<int>& complete = RecordOf(player.TaskData).Complete;
    for (const SpecityTaskItemsConfigs& row : Shipped().List) {
        // An order starts if it is not yet complete, its predecessor is, and its trigger item is
        // held. With Complete = {1}, a row with TaskId 2, CompleteSpecityId 1 and a held trigger
        // item sets Id 2; the first match in list order wins.
        if (Contains(complete, row.TaskId) || !Contains(complete, row.CompleteSpecityId) || !Held(counts, row.TriggerId))
            continue;
        special.Id = row.TaskId;
        special.Status = SpecialTaskStatus::Start;
        return true;
    }
    return false;
}

bool SpecialOrders::CompleteSpecity(PlayerData& player, const Counts& counts) {
    const SpecityTaskItemsConfigs* row = Current(player);
    SpecialTaskData& special = RecordOf(player.SpecialTaskData);
    if (!row || special.Status != SpecialTaskStatus::Ing) return false;
    // Each target needs a count of at least 1. An empty target list passes, so such an order
    // reaches Reward on the first check.
    if (!std::all_of(row->TargetId.begin(), row->TargetId.end(), [&](int id) { return Held(counts, id); })) return false;
    special.Status = SpecialTaskStatus::Reward;
    return true;
}

void SpecialOrders::Accept(PlayerData& player) {
    SpecialTaskData& special = RecordOf(player.SpecialTaskData);
    if (Current(player) && special.Status == SpecialTaskStatus::Start) special.Status = SpecialTaskStatus::Accept;
}

void SpecialOrders::LetsGo(PlayerData& player) {
    const SpecityTaskItemsConfigs* row = Current(player);
    SpecialTaskData& special = RecordOf(player.SpecialTaskData);
    if (!row || special.Status != SpecialTaskStatus::Accept) return;
    special.Status = SpecialTaskStatus::Ing;
    // The stage test above admits only Accept, and the stage has just moved on, so a second call
    // does not add the task again.
    RecordOf(player.TaskData).Complete.push_back(row->TaskId);
}

bool SpecialOrders::Offered(PlayerData& player) {
    const SpecialTaskStatus status = RecordOf(player.SpecialTaskData).Status;
    // The status is read before Current may reset the record, but a reset also returns null, so a
    // stale status cannot make this true.
    return Current(player) && (status == SpecialTaskStatus::Start || status == SpecialTaskStatus::Accept);
}

bool SpecialOrders::Running(PlayerData& player) {
    const SpecialTaskStatus status = RecordOf(player.SpecialTaskData).Status;
    return Current(player) && (status == SpecialTaskStatus::Ing || status == SpecialTaskStatus::Reward);
}

void SpecialOrders::DestroyInSave(PlayerData& player, const GameDataMgr& tables, const std::vector<PieceType>& chains,
                                  bool normalOnly) {
    // An empty chain list is a normal case and returns before the lookup of the replacement row.
    if (chains.empty()) return;
    const MergeItemInfoExcelItem* plain = tables.MergeItemInfoExcelData.GetExcelItem(kRemovedItem);
    if (!plain) {
        engine::Log::Error("SpecialOrders: no merge row ", kRemovedItem, "; finished chains stay in the save");
        return;
    }
    const PieceData fresh = UtilTools::getInstance().PieceDataOutputAndStatus(*plain);
    // Bag entries are replaced whole and whatever their state; normalOnly applies only to the
    // board list below.
    for (PieceData& entry : RecordOf(player.KnapsackData).List)
        if (InChains(tables, entry.ItemId, chains)) entry = fresh;
    for (PieceData& entry : player.PieceDataList) {
        if (!InChains(tables, entry.ItemId, chains) || (normalOnly && entry.Status != PieceState::Normal)) continue;
        // The fresh piece carries its own Index, so the cell is kept aside and put back; without
        // that, every replaced piece would lose its place on the board.
        const int cell = entry.Index;
        entry = fresh;
        entry.Index = cell;
    }
}

void SpecialOrders::SpecialTaskPieceDestory(PlayerData& player, const GameDataMgr& tables) {
    const std::vector<int>& complete = RecordOf(player.TaskData).Complete;
    const int running = RecordOf(player.SpecialTaskData).Id;
    // A running order is already in Complete, so it is skipped by its Id; otherwise the pieces the
    // player still needs would be removed. Pieces in any state are replaced here.
    for (const SpecityTaskItemsConfigs& row : Shipped().List)
        if (row.TaskId != running && Contains(complete, row.TaskId)) DestroyInSave(player, tables, row.DestroyList, false);
}

std::vector<int> SpecialOrders::ChainNumbers(const std::vector<PieceType>& chains) {
    std::vector<int> numbers;
    for (const PieceType chain : chains) numbers.push_back(static_cast<int>(chain));
    return numbers;
}

std::vector<int> SpecialOrders::ShopExcludedChains(PlayerData& player) {
    const auto& record = RecordOf(player.SpecialTaskData);
    std::vector<int> chains;
    for (const SpecityTaskItemsConfigs& row : Shipped().List) {
        // Only the order in Ing leaves its chains available; those of future, finished and
        // reward-stage orders are excluded. With rows destroying {10}, {11} and {12} and the
        // second in Ing, the result is {10, 12}. A chain listed by several rows can appear more
        // than once.
        if (row.TaskId == record.Id && record.Status == SpecialTaskStatus::Ing) continue;
        for (const int chain : ChainNumbers(row.DestroyList)) chains.push_back(chain);
    }
    return chains;
}

}  // namespace game

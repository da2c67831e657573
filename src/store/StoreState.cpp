/*
 * Draws the shop's offers at random and keeps the limited pack's rotation in the player record.
 * UpdateStoreData clears the day's marks and fills both lists from DrawPieces and DrawDaily. Those
 * two only return lists, so a piece draw can also be made on its own. CheckLimitedPick decides
 * whether the limited pack needs a new record and leaves making it to RefreshLimitPickData, the
 * one method here that saves.
 */
#include "store/StoreState.h"

#include <algorithm>
#include <memory>

#include "core/ConfigMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PieceFunctionType.h"
#include "core/data/PlayerData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "store/StoreConfigs.h"

namespace game {
namespace {

constexpr int kMaxShopGems = 50;
constexpr int kMaxDaily = 3;

bool SoldHere(const MergeItemInfoExcelItem& row) {
    return std::find(row.Shop.begin(), row.Shop.end(), 1) != row.Shop.end();
}

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// The result points into `items`, so that table must outlive the pool and not be changed
// meanwhile. A row qualifies at 1 to 50 gems; 0 means it is left out.
std::vector<const MergeItemInfoExcelItem*> Ordinary(const std::vector<MergeItemInfoExcelItem>& items,
                                                    const std::vector<int>& excludedChains) {
    std::vector<const MergeItemInfoExcelItem*> rows;
    for (const MergeItemInfoExcelItem& row : items)
        if (row.ItemCate == static_cast<int>(PieceFunctionType::Normal) && row.ShopGems >= 1 &&
            row.ShopGems <= kMaxShopGems && SoldHere(row) && !Holds(excludedChains, row.MergeType))
            rows.push_back(&row);
    return rows;
}

// Unlike ordinary items, tools have no upper price limit and ignore the excluded chains.
std::vector<const MergeItemInfoExcelItem*> Tools(const std::vector<MergeItemInfoExcelItem>& items) {
    std::vector<const MergeItemInfoExcelItem*> rows;
    for (const MergeItemInfoExcelItem& row : items) {
        const bool tool = row.ItemCate == static_cast<int>(PieceFunctionType::Tool) ||
                          row.ItemCate == static_cast<int>(PieceFunctionType::AutoTool);
        if (tool && row.ShopGems >= 1 && SoldHere(row)) rows.push_back(&row);
    }
    return rows;
}

// Takes one uniformly at random out of `pool`; false when it is empty.
bool TakeOne(std::vector<const MergeItemInfoExcelItem*>& pool, int count, std::vector<StoreSavePieceData>& out) {
    if (pool.empty()) return false;
    // The upper bound is exclusive, as the index needs: a pool of 4 gives 0 to 3. Erasing the pick
    // keeps later draws from the same pool distinct.
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
    out.push_back({count, pool[at]->Id});
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

}  // namespace

void StoreState::UpdateStoreData(PlayerData& player, const std::vector<MergeItemInfoExcelItem>& items,
                                 const StoreConfigs& store, const std::vector<int>& excludedChains) {
    StoreSaveData& data = RecordOf(player.StoreData);
    data.GiftList.clear();
    data.PieceList.clear();
    data.DailyList.clear();
    data.RefreshCount = 0;
    data.RefreshVideo = false;
    data.GiftVideo = false;
    NotEnoughEnergyPanelData& energy = RecordOf(player.NotEnoughEnergyPanelData);
    // Only the counters go back to 0. The flag for the free first purchase lives in OperateData
    // and is untouched, so energy starts the new day at 10 diamonds, not at 0.
    energy.DiamondCount = 0;
    energy.VideoCount = 0;
    data.PieceList = DrawPieces(items, excludedChains);
    data.DailyList = DrawDaily(store);
}

std::vector<StoreSavePieceData> StoreState::DrawPieces(const std::vector<MergeItemInfoExcelItem>& items,
                                                       const std::vector<int>& excludedChains) {
    std::vector<StoreSavePieceData> list;
    auto ordinary = Ordinary(items, excludedChains);
    // kOrdinaryCount is both the number of draws and the amount in each offer. A failed draw is
    // not retried: four candidates give four offers here.
    for (int i = 0; i < kOrdinaryCount; ++i) TakeOne(ordinary, kOrdinaryCount, list);
    const float r = engine::Random::Range(0.0f, 1.0f);
    if (ConfigMgr::RefreshPieceStoreToolRandom >= r) {
        auto tools = Tools(items);
        TakeOne(tools, 1, list);
    } else {
        // This continues with the same pool, so the sixth item differs from the first five.
        TakeOne(ordinary, kOrdinaryCount, list);
    }
    if (list.size() < static_cast<size_t>(kPieceSlots))
        engine::Log::Warning("StoreState: only ", list.size(), " piece offers could be drawn; the rest stay empty");
    return list;
}

std::vector<StoreSavePieceData> StoreState::DrawDaily(const StoreConfigs& store) {
    std::vector<int> pool;
    for (int i = 0; i < static_cast<int>(store.List.size()); ++i) pool.push_back(i);
    std::vector<StoreSavePieceData> list;
    // The exclusive upper bound of 4 gives 1 to 3 deals; a smaller table ends the loop early.
    const int n = engine::Random::Range(1, kMaxDaily + 1);
    for (int i = 0; i < n && !pool.empty(); ++i) {
        const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        const int row = pool[at];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        // The second value is the row's position in the store table, not an item id as in
        // DrawPieces. A saved deal therefore changes its meaning if the table is reordered before
        // the next draw.
        list.push_back({store.List[static_cast<size_t>(row)].Count, row});
    }
    return list;
}

void StoreState::RefreshLimitPickData(PlayerData& player, int time, int packs) {
    const int current = RecordOf(player.LimitedPickData).Type;
    auto next = std::make_shared<LimitedPickData>();
    // With three packs, Type runs 0, 1, 2, 0. With no packs it stays 0.
    next->Type = current + 1 < packs ? current + 1 : 0;
    next->Time = time + kLimitedSeconds;
    // The whole record is replaced, so fields not set above, IsBuy and IsAutoPop among them, start
    // again from their defaults.
    player.LimitedPickData = std::move(next);
    PlayerDataManager::Save();
}

bool StoreState::CheckLimitedPick(PlayerData& player, int now, int packs) {
    LimitedPickData& pick = RecordOf(player.LimitedPickData);
    if (player.Level <= 2) {
        // A zero end time makes the first check above level 2 start a fresh period.
        pick.Time = 0;
        return false;
    }
    if (pick.Time < now || pick.IsBuy) RefreshLimitPickData(player, now, packs);
    // The record is fetched again because the refresh may have replaced the one `pick` refers to.
    return !RecordOf(player.LimitedPickData).IsAutoPop;
}

}  // namespace game

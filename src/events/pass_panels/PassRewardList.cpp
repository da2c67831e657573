/*
 * Works out what a pass still owes the player, without paying or saving any of it. ReachedRows
 * turns a point total into row indices, and Track, TrackCodes and Final walk those indices to
 * gather rewards or claim codes. Rewards and pieces go through AddReward, which keeps one entry
 * per kind. Final also takes in the leftover pieces that Picks accepts after a look at the merge
 * table. There is no shared state: results are returned, and just AddReward and AddPiece change a
 * list they are handed.
 */
#include "events/pass_panels/PassRewardList.h"

#include <algorithm>

#include "core/GameDataMgr.h"
#include "engine/Log.h"
#include "events/pass_boards/engine/PassBoardConfigs.h"

namespace game {
namespace {

// Any track number other than 1 or 2 gives Vip0.
const std::vector<CommodityItem>& TrackOf(const TreasuremapItemConfigs& row, int track) {
    if (track == 1) return row.Vip1;
    if (track == 2) return row.Vip2;
    return row.Vip0;
}

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

// A null Get counts as nothing claimed.
bool PassRewardList::Claims::Holds(int code) const { return Get && Contains(*Get, code); }

std::vector<int> PassRewardList::ReachedRows(const std::vector<TreasuremapItemConfigs>& rows, int points) {
    std::vector<int> reached;
    long long sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Counts are added up in 64 bits, so a long table cannot wrap the sum. With counts 5, 10
        // and 20 and 15 points the sums are 5, 15 and 35, so rows 0 and 1 are reached.
        sum += rows[i].Count;
        if (sum <= points) reached.push_back(static_cast<int>(i));
    }
    return reached;
}

void PassRewardList::AddReward(std::vector<CommodityItem>& list, const CommodityItem& reward) {
    for (CommodityItem& entry : list)
        if (entry.Type == reward.Type && entry.ItemId == reward.ItemId) {
            entry.Count += reward.Count;
            return;
        }
    list.push_back(CommodityItem{reward.Type, reward.ItemId, reward.Count});
}

void PassRewardList::AddPiece(std::vector<CommodityItem>& list, int itemId) {
    AddReward(list, CommodityItem{CommodityType::Piece, itemId, 1});
}

std::vector<CommodityItem> PassRewardList::Track(const std::vector<TreasuremapItemConfigs>& rows, int points, int track) {
    std::vector<CommodityItem> list;
    for (const int i : ReachedRows(rows, points))
        for (const CommodityItem& reward : TrackOf(rows[static_cast<size_t>(i)], track)) AddReward(list, reward);
    return list;
}

// A code is the row index plus the track's offset, so row 2 with offset 100 gives 102. Codes
// already in `get` are left out, which lets the caller append the result without recording one
// twice.
std::vector<int> PassRewardList::TrackCodes(const std::vector<TreasuremapItemConfigs>& rows, int points, int offset,
                                            const std::vector<int>& get) {
    std::vector<int> codes;
    for (const int i : ReachedRows(rows, points))
        if (!Contains(get, i + offset)) codes.push_back(i + offset);
    return codes;
}

std::vector<CommodityItem> PassRewardList::Final(const std::vector<TreasuremapItemConfigs>& rows, int points,
                                                 const Claims& claims, const Leftovers& leftovers,
                                                 const GameDataMgr* tables) {
    std::vector<CommodityItem> list;
    for (const int i : ReachedRows(rows, points)) {
        const TreasuremapItemConfigs& row = rows[static_cast<size_t>(i)];
        const auto add = [&list](const std::vector<CommodityItem>& rewards) {
            for (const CommodityItem& reward : rewards) AddReward(list, reward);
        };
        // A row has one code per track: row 4 uses 4, 104 and, with the default superOffset, 1004.
        // Vip0 needs no flag, while the other two need their track owned and their code unclaimed.
        // The codes stay distinct only while there are fewer than 100 rows, since row 100 would
        // share its first code with row 0's VIP code.
        if (!claims.Holds(i)) add(row.Vip0);
        if (claims.IsVip && !claims.Holds(i + kVipOffset)) add(row.Vip1);
        if (claims.IsSuperVip && !claims.Holds(i + claims.superOffset)) add(row.Vip2);
    }
    // Each picked piece adds 1, so three equal ids in the chest become one entry with Count 3, and
    // a board piece of the same id raises it to 4.
    if (leftovers.Chest)
        for (const int item : *leftovers.Chest)
            if (Picks(leftovers.chestRule, item, tables)) AddPiece(list, item);
    if (leftovers.Board)
        for (const PieceData& piece : *leftovers.Board)
            if (Picks(leftovers.boardRule, piece.ItemId, tables)) AddPiece(list, piece.ItemId);
    return list;
}

bool PassRewardList::Picks(PieceRule rule, int itemId, const GameDataMgr* tables) {
    const MergeItemInfoExcelItem* row = tables ? tables->MergeItemInfoExcelData.GetExcelItem(itemId) : nullptr;
    // Null tables end here too, so every piece is then logged and refused, whatever the rule.
    if (!row) {
        engine::Log::Error("PassRewardList: item ", itemId, " has no merge row; it is left where it is");
        return false;
    }
    const int chain = row->MergeType;
    const bool currency = chain == kCoin || chain == kGem || chain == kEnergy;
    switch (rule) {
        case PieceRule::Currency: return currency;
        case PieceRule::CurrencyOrShop: return currency || Contains(row->Shop, 1);
        case PieceRule::NotTreasure: return chain != kTreasure;
    }
    return false;
}

}  // namespace game

/*
 * Builds the closing payout from the shovel count and two piece lists, merging the entries through
 * PassRewardList.
 */
#include "events/archaeology/ArchaeologyEnd.h"

#include <algorithm>
#include <utility>

#include "core/data/ArchaeologyData.h"
#include "events/pass_panels/PassRewardList.h"

namespace game {

std::vector<CommodityItem> ArchaeologyEnd::List(const ArchaeologyData& data, const GameDataMgr* tables) {
    std::vector<CommodityItem> list;
    if (data.Count > 0) PassRewardList::AddReward(list, {CommodityType::Gold, 0, data.Count});
    // A full board holds few kinds of item: each is looked up in the table once.
    std::vector<std::pair<int, bool>> picked;
    // A refusal is remembered as well as a match, so an item that does not count also costs one
    // table lookup. The flag is returned by value, so later growth of the vector cannot invalidate
    // it.
    const auto picks = [&picked, tables](int itemId) {
        const auto known = std::find_if(picked.begin(), picked.end(), [itemId](const auto& p) { return p.first == itemId; });
        if (known != picked.end()) return known->second;
        return picked.emplace_back(itemId, PassRewardList::Picks(PieceRule::Currency, itemId, tables)).second;
    };
    for (const std::vector<PieceData>* pieces : {&data.Chest, &data.List})
        for (const PieceData& piece : *pieces)
            if (picks(piece.ItemId)) PassRewardList::AddPiece(list, piece.ItemId);
    return list;
}

}  // namespace game

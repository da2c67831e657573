/*
 * Works out from the points earned and the points used up which milestone comes next, records it
 * and resolves its reward. Row counts are increments, so IndexesOf sums them; Owed and Take both
 * rest on its result.
 */
#include "events/common/MilestoneClaim.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"

namespace game {

// With counts 10, 20 and 30 the thresholds are 10, 30 and 60: Last 10 and Count 35 give claimed 0
// and reached 1.
MilestoneClaim::Indexes MilestoneClaim::IndexesOf(const Rows& rows, const Track& track) {
    Indexes at;
    int sum = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        sum += rows[static_cast<size_t>(i)].Count;
        if (track.Last >= sum) at.claimed = i;
        if (track.Count < sum) break;
        at.reached = i;
    }
    return at;
}

bool MilestoneClaim::Owed(const Rows& rows, const Track& track) {
    const Indexes at = IndexesOf(rows, track);
    // The bound keeps claimed + 1 a valid row index for Take.
    return at.claimed != at.reached && at.claimed + 1 < static_cast<int>(rows.size());
}

std::optional<MilestoneClaim::Claimed> MilestoneClaim::Take(const Rows& rows, Track track, const CommodityItem& network) {
    if (!Owed(rows, track)) return std::nullopt;
    const int step = IndexesOf(rows, track).claimed + 1;
    const BaileyActivityItemConfigs& row = rows[static_cast<size_t>(step)];
    // Track is passed by value but holds references, so these writes land in the caller's record.
    // In the example above step 1 is recorded and Last becomes 30.
    track.GetList.push_back(step);
    track.Last += row.Count;
    return Claimed{step, Resolve(row.Items, network)};
}

std::optional<MilestoneClaim::Claimed> MilestoneClaim::TakeAndPay(const Rows& rows, Track track, const CommodityItem& network) {
    std::optional<Claimed> claimed = Take(rows, track, network);
    if (!claimed) return claimed;
    UtilTools::getInstance().GetRewardList(claimed->items);
    // Saved after paying, so one save covers both the claim and its reward.
    PlayerDataManager::Save();
    return claimed;
}

CommodityItem MilestoneClaim::Resolve(const CommodityItem& item, const CommodityItem& network) {
    return item.Type == CommodityType::Network ? network : item;
}

std::vector<CommodityItem> MilestoneClaim::Resolve(const std::vector<CommodityItem>& items, const CommodityItem& network) {
    std::vector<CommodityItem> out;
    out.reserve(items.size());
    for (const CommodityItem& item : items) out.push_back(Resolve(item, network));
    return out;
}

int MilestoneClaim::FirstOpen(const Rows& rows, const std::vector<int>& claimed) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (std::find(claimed.begin(), claimed.end(), i) == claimed.end()) return i;
    return 0;
}

}  // namespace game

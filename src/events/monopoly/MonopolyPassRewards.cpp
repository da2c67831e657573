/*
 * Works out which pass rewards are on offer or still owed, and pays the owed ones in one go.
 * EachOwed decides what is unclaimed; Owed uses it to list the rewards, while Claim also records
 * their codes, and PayOwed hands out what Claim returns. All the lists are built by Merge.
 */
#include "events/monopoly/MonopolyPassRewards.h"

#include <algorithm>

#include "core/UtilTools.h"
#include "core/data/MonopolyData.h"
#include "events/monopoly/MonopolyPassTrack.h"

namespace game {
namespace {

bool Has(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

}  // namespace

// Adds up counts of the same type and id, so 2 and 3 of one item become a single entry of 5. Sieve
// and Snowball rewards are left out, so they are neither listed nor paid through here.
void MonopolyPassRewards::Merge(std::vector<CommodityItem>& list, const std::vector<CommodityItem>& add) {
    for (const CommodityItem& item : add) {
        if (item.Type == CommodityType::Sieve || item.Type == CommodityType::Snowball) continue;
        const auto same = std::find_if(list.begin(), list.end(), [&item](const CommodityItem& e) {
            return e.Type == item.Type && e.ItemId == item.ItemId;
        });
        if (same != list.end()) same->Count += item.Count;
        else list.push_back({item.Type, item.ItemId, item.Count});
    }
}

std::vector<CommodityItem> MonopolyPassRewards::Offer(const std::vector<FeierPassItemConfigs>& rows,
                                                      const MonopolyData& data, bool running) {
    const int level = MonopolyPassTrack(rows).Level(data.Snow);
    std::vector<CommodityItem> list;
    // While running, the VIP side of each row counts, whatever the level; otherwise just the rows
    // reached. Claimed codes play no part.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (running || i <= level) Merge(list, rows[static_cast<size_t>(i)].Vip);
    return list;
}

template <class Visit>
void MonopolyPassRewards::EachOwed(const std::vector<FeierPassItemConfigs>& rows, const MonopolyData& data,
                                   Visit visit) {
    // With level 1, VIP on and code 0 claimed, the visits are kVipCode, 1 and 1 + kVipCode.
    const int level = MonopolyPassTrack(rows).Level(data.Snow);
    for (int i = 0; i <= level && i < static_cast<int>(rows.size()); ++i) {
        const FeierPassItemConfigs& row = rows[static_cast<size_t>(i)];
        if (!Has(data.PassReward, i)) visit(i, row.Normal);
        if (data.IsVip && !Has(data.PassReward, i + kVipCode)) visit(i + kVipCode, row.Vip);
    }
}

std::vector<CommodityItem> MonopolyPassRewards::Owed(const std::vector<FeierPassItemConfigs>& rows,
                                                     const MonopolyData& data) {
    std::vector<CommodityItem> list;
    EachOwed(rows, data, [&list](int, const std::vector<CommodityItem>& add) { Merge(list, add); });
    return list;
}

std::vector<CommodityItem> MonopolyPassRewards::Claim(const std::vector<FeierPassItemConfigs>& rows,
                                                      MonopolyData& data) {
    std::vector<CommodityItem> list;
    std::vector<int> codes;
    EachOwed(rows, data, [&list, &codes](int code, const std::vector<CommodityItem>& add) {
        Merge(list, add);
        codes.push_back(code);
    });
    // Added after the walk, so EachOwed reads an unchanged list. A second call with the same
    // points and VIP state then returns nothing.
    data.PassReward.insert(data.PassReward.end(), codes.begin(), codes.end());
    return list;
}

std::vector<CommodityItem> MonopolyPassRewards::PayOwed(const std::vector<FeierPassItemConfigs>& rows,
                                                        MonopolyData& data) {
    // The codes are recorded before the payout; saving is left to the caller.
    std::vector<CommodityItem> paid = Claim(rows, data);
    for (const CommodityItem& item : paid) UtilTools::getInstance().GetRewardNoAnimation(item);
    return paid;
}

// One list shared by all callers, empty at first and kept until the program ends.
std::vector<CommodityItem>& MonopolyPassRewards::PaidAtEnd() {
    static std::vector<CommodityItem> paid;
    return paid;
}

}  // namespace game

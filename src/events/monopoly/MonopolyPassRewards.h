#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "core/FeierPassItemConfigs.h"

namespace game {

struct MonopolyData;

// The pass rewards the reward panel lists and pays: the VIP offer, what is owed at the end, and
// the claims that pay them. Every payment here records its claim codes (row i free, i + 100 VIP)
// in the same step, so each reward pays once.
class MonopolyPassRewards {
public:
    static constexpr int kVipCode = 100;

    // Adds `add` to `list`: dice and snowballs skipped, equal kinds summed, first appearance first.
    static void Merge(std::vector<CommodityItem>& list, const std::vector<CommodityItem>& add);

    // The VIP rewards of the reached rows, or of every row while the event runs.
    static std::vector<CommodityItem> Offer(const std::vector<FeierPassItemConfigs>& rows, const MonopolyData& data,
                                            bool running);
    // The reached rewards not yet claimed: free ones, and VIP ones with the pass.
    static std::vector<CommodityItem> Owed(const std::vector<FeierPassItemConfigs>& rows, const MonopolyData& data);
    // Records the claims of `Owed` and returns its rewards, unpaid; the caller pays and saves.
    static std::vector<CommodityItem> Claim(const std::vector<FeierPassItemConfigs>& rows, MonopolyData& data);

    // The end's payout: every owed reward paid at once and recorded. Returns what was paid.
    static std::vector<CommodityItem> PayOwed(const std::vector<FeierPassItemConfigs>& rows, MonopolyData& data);
    // The rewards paid at the end (and by a VIP purchase after it), which the panels only show.
    static std::vector<CommodityItem>& PaidAtEnd();

private:
    template <class Visit>
    static void EachOwed(const std::vector<FeierPassItemConfigs>& rows, const MonopolyData& data, Visit visit);
};

}  // namespace game

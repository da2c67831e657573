#pragma once

#include <optional>
#include <vector>

#include "core/CommodityItem.h"
#include "events/common/BaileyActivityConfigs.h"

namespace game {

// The claim of a milestone track (Bailey's, and the tracks that reuse its rows): the steps
// reached by the points are claimed one by one, in order, each recorded with its reward. A
// reward of kind Network stands for the schedule's own item.
class MilestoneClaim {
public:
    using Rows = std::vector<BaileyActivityItemConfigs>;

    // The fields of the record the claim reads and writes.
    struct Track {
        int& Count;
        int& Last;
        std::vector<int>& GetList;
    };

    // The last claimed step (by the points used up) and the last reached one; -1 for none.
    struct Indexes {
        int claimed = -1;
        int reached = -1;
    };

    struct Claimed {
        int step = 0;
        std::vector<CommodityItem> items;
    };

    static Indexes IndexesOf(const Rows& rows, const Track& track);
    // The next reached step, recorded as claimed (its index into GetList, its points into Last)
    // with its reward resolved; none when every reached step is claimed. The caller pays the
    // items and saves in the same step.
    static std::optional<Claimed> Take(const Rows& rows, Track track, const CommodityItem& network);
    // Take, paid through the reward dispatcher, and saved.
    static std::optional<Claimed> TakeAndPay(const Rows& rows, Track track, const CommodityItem& network);
    // Whether a reached step is still to be claimed.
    static bool Owed(const Rows& rows, const Track& track);

    static CommodityItem Resolve(const CommodityItem& item, const CommodityItem& network);
    static std::vector<CommodityItem> Resolve(const std::vector<CommodityItem>& items, const CommodityItem& network);
    // The first step not in GetList (0 once all are), for the strip card.
    static int FirstOpen(const Rows& rows, const std::vector<int>& claimed);
};

}  // namespace game

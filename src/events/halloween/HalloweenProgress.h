#pragma once

#include <optional>
#include <vector>

#include "core/CommodityItem.h"
#include "core/data/HalloweenData.h"
#include "events/common/BaileyActivityConfigs.h"

namespace game {

// The collection events' one-day progress track: a window on days 3, 7, 11 and 15 in which
// play earns points, each row paying its currency the moment the points reach it.
class HalloweenProgress {
public:
    using Rows = std::vector<BaileyActivityItemConfigs>;
    static constexpr int kWindowSeconds = 86400;
    // A complete track ends the window this far in the past, so the next tick settles it.
    static constexpr int kSettleBack = 10;

    // Opens the day's window; true when it opened now.
    static bool Open(HalloweenData& data, int time, int day);
    // Closes a window whose time has passed: the success flag (the points held reached the
    // total), or none while no window is due.
    static std::optional<bool> Settle(HalloweenData& data, const Rows& rows, int time);
    static int Total(const Rows& rows);

    // The points of one gain; the rows reached and not paid before are recorded in
    // `ProgressList` and returned in order, for the caller to pay their first item's count.
    // Nothing while no window is open at `now`.
    struct Gain {
        bool counted = false;
        std::vector<int> reached;
    };
    static Gain Add(HalloweenData& data, const Rows& rows, int count, int now);

    // What the card and both panels show of the row being earned (the last one when complete).
    struct Header {
        int diff = 0;
        int need = 0;
        float fraction = 0;
        int level = -1;  // the last reached row
        bool complete = false;
        const CommodityItem* reward = nullptr;
    };
    static Header HeaderOf(const Rows& rows, int count);
};

}  // namespace game

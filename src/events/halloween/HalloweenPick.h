#pragma once

#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/data/HalloweenData.h"
#include "events/common/BaileyActivityConfigs.h"
#include "events/common/CastlePickConfigs.h"

namespace game {

// The collection events' pick game: a personal pick time of two days from the first step on
// days 1-2, 5-6, 9-10 or 13-14, a chain of offers taken from the top, and points that reach
// milestones paid once a pick time.
class HalloweenPick {
public:
    using Milestones = std::vector<BaileyActivityItemConfigs>;
    static constexpr int kPickSeconds = 172800;

    enum class Check { Same, Started, Reset };
    // The day check: starts a pick time on a window day, resets an expired one on another day.
    static Check CheckPick(HalloweenData& data, int time, int day);
    static bool WindowDay(int day);

    // What taking the open offer pays: its goods and the milestones its points reached. The
    // chain position, the points and the milestones move on with it, so the caller pays both
    // lists and saves once; a kill after that shows the next offer.
    struct Taken {
        const CastlePickItemConfigs* offer = nullptr;
        std::vector<CommodityItem> milestones;
    };
    static Taken Take(HalloweenData& data, const CastlePickConfigs& chain, const Milestones& pass);
    // Records the milestones the points reach and returns their rewards, in order.
    static std::vector<CommodityItem> Reach(HalloweenData& data, const Milestones& pass);

    // The milestone bar: the points past the last reached milestone over the next one's count
    // (the last one's count on both sides once all are reached).
    struct Bar {
        float fraction = 0;
        std::string text;
        const CommodityItem* reward = nullptr;  // null when every milestone is reached
    };
    static Bar BarOf(const HalloweenData& data, const Milestones& pass);
};

}  // namespace game

#pragma once

#include "core/CommodityItem.h"
#include "events/common/MilestoneClaim.h"

namespace game {

struct BaileyData;

// The Bailey milestone track's ties to the running game: its record, its steps, the
// schedule's own reward and the points it takes while it runs.
class BaileyEvent {
public:
    static constexpr const char* kPanel = "BaileyPanel";

    static BaileyData& Data();
    static const MilestoneClaim::Rows& Steps();
    static MilestoneClaim::Track Track();
    // The schedule's item that a Network reward stands for.
    static CommodityItem Network();
    static bool Running();
    static void AddPoints(int amount);
};

}  // namespace game

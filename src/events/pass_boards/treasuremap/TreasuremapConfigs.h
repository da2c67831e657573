#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "events/pass_boards/engine/PassBoardConfigs.h"
#include "store/StoreConfigs.h"

namespace game {

// The Treasuremap event's configuration ("configs/TreasuremapConfigs"): its pass, the stage
// rewards in stage order and the pack shop's packs.
struct TreasuremapConfigs {
    static constexpr const char* kAsset = "configs/TreasuremapConfigs";

    std::vector<TreasuremapItemConfigs> List;
    std::vector<CommodityItem> Reward;
    std::vector<StoreItem> Store;

    template <class V>
    void Fields(V& v) {
        v("List", List);
        v("Reward", Reward);
        v("Store", Store);
    }

    static const TreasuremapConfigs& Shipped();
};

}  // namespace game

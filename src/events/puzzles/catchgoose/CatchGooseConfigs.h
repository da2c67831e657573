#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "events/common/BaileyActivityConfigs.h"

namespace game {

// The CatchGoose reward track ("configs/CatchGooseConfigs"): row i pays the (i + 1)-th round
// won in the event. Only the rows' items are read.
struct CatchGooseConfigs {
    static constexpr const char* kAsset = "configs/CatchGooseConfigs";

    std::vector<BaileyActivityItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    std::vector<std::vector<CommodityItem>> Items() const;
    static const CatchGooseConfigs& Shipped();
};

}  // namespace game

#pragma once

#include <vector>

#include "events/common/EventPackPanel.h"

namespace game {

// The Baby token shop: four packs over nine goods; bought tokens go to the track's count and
// fly into the main panel's counter.
class BabyPickPanel : public EventPackPanel {
public:
    static constexpr const char* kName = "BabyPickPanel";
    static constexpr int kTitleRow = 963;

    static const std::vector<CommodityItem>& Shipped();

protected:
    Shop Kind() const override;
    const std::vector<CommodityItem>& Goods() const override { return Shipped(); }
    int PriceIdOf(int pack) const override;
    void AddBalls(int count, engine::Vec3 start) override;
};

}  // namespace game

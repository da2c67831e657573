#pragma once

#include <string>
#include <vector>

#include "events/common/EventPackPanel.h"

namespace game {

// The table's ball shop: 20, 30 and 50 balls with diamonds, energy and item 119, or all of it.
// Bought balls fly to the table's ball icon.
class PinballPickPanel : public EventPackPanel {
public:
    static const std::vector<CommodityItem>& GoodsList();
    static int PriceId(int pack);
    static std::string Tag(int pack);

protected:
    Shop Kind() const override;
    const std::vector<CommodityItem>& Goods() const override { return GoodsList(); }
    int PriceIdOf(int pack) const override { return PriceId(pack); }
    void AddBalls(int count, engine::Vec3 start) override;
};

}  // namespace game

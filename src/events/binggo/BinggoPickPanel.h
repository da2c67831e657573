#pragma once

#include <array>
#include <string>
#include <vector>

#include "events/common/EventPackPanel.h"

namespace game {

// The card's ball shop. Bought balls fly into the launcher; while the top bar's button is down
// no purchase starts (the balls would be dropped).
class BinggoPickPanel : public EventPackPanel {
public:
    // The goods in shop order.
    static const std::vector<CommodityItem>& GoodsList();
    // The pack's price id from the schedule and its purchase tag.
    static int PriceId(int pack);
    static std::string Tag(int pack);

protected:
    Shop Kind() const override;
    const std::vector<CommodityItem>& Goods() const override { return GoodsList(); }
    int PriceIdOf(int pack) const override { return PriceId(pack); }
    bool IsOpen() const override;
    void AddBalls(int count, engine::Vec3 start) override;
};

}  // namespace game

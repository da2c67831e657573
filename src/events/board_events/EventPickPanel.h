#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "events/board_events/EventCountdownPanel.h"

namespace game {

// The event's four money packs over nine goods (AlicePickPanel and twins). Pieces go into the
// main board's chest; the rest is credited at once and flies to the top bar.
class EventPickPanel : public EventCountdownPanel {
public:
    static constexpr int kGoods = 9;
    static constexpr int kPacks = 4;

    using EventCountdownPanel::EventCountdownPanel;
    std::vector<CommodityItem> List;

    static const std::vector<CommodityItem>& Goods();
    // The goods [min, max) that pack `pack` (0 to 3) grants.
    static std::array<int, 2> PackRange(int pack);
    // The pack's price id from the event's schedule, and its purchase tag.
    static int PriceId(const BoardEventRow& spec, int pack);
    static std::string Tag(const BoardEventRow& spec, int pack);

    void AwakeInit() override;
    void OnClickedBuy1Btn() { Buy(0); }
    void OnClickedBuy2Btn() { Buy(1); }
    void OnClickedBuy3Btn() { Buy(2); }
    void OnClickedBuy4Btn() { Buy(3); }
    // False when no purchase started (the event is not running).
    bool Buy(int pack);
    void Reward(int min, int max);

private:
    void ItemInit();
    void SetLanguageInit();
    void Normal(const CommodityItem& item, engine::Vec3 start) const;
};

}  // namespace game

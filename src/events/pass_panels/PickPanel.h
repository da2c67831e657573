#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "events/pass_panels/PassShopPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

struct PickPanelRow;

// A pass event's shop of three packs and a fourth that buys all three. Goods are numbered
// across the packs in pack order; pack 4 pays every good from its own icon.
class PickPanel : public PassShopPanel {
public:
    static constexpr int kPacks = 4;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;

    PickPanel(const PickPanelRow& copy, const PassEvent& event) : PassShopPanel(event), copy_(&copy) {}

    static PartTable<PickPanel> Parts(const PickPanelRow& copy);
    static std::string NameOf(const PassEvent& event);

    // The goods of pack `pack` (0 to 3) and the number of the icon of its first good.
    std::vector<CommodityItem> PackGoods(int pack) const;
    int FirstIcon(int pack) const;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedBuy1Btn() { Buy(0); }
    void OnClickedBuy2Btn() { Buy(1); }
    void OnClickedBuy3Btn() { Buy(2); }
    void OnClickedBuy4Btn() { Buy(3); }
    // The paid purchase's goods, each from its icon.
    void Reward(int pack);

private:
    void PacksInit();
    void ItemInit();
    void SetLanguageInit();
    void Buy(int pack);

    const PickPanelRow* copy_;
    std::vector<std::vector<CommodityItem>> packs_;  // packs 1 to 3
};

}  // namespace game

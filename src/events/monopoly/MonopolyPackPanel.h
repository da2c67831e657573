#pragma once

#include <any>
#include <array>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// Four dice packs for money, their nine goods fixed in the panel.
class MonopolyPackPanel : public BasePanel {
public:
    static constexpr const char* kName = "MonopolyPackPanel";
    static constexpr int kGoods = 9;
    static constexpr int kPacks = 4;

    engine::Text* TitleText = nullptr;
    engine::Text* BtnDescText = nullptr;
    std::array<engine::Text*, kPacks> BtnTexts{};
    std::vector<CommodityItem> List;

    // The goods in order; pack k holds goods First(k) + 1 ... Last(k).
    static std::vector<CommodityItem> Goods();
    static std::pair<int, int> Range(int pack);
    // Pack k's goods as one list, in order.
    static std::vector<CommodityItem> Contents(int pack);

    static const PartTable<MonopolyPackPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;

    void OnClickedBuy1Btn() { BuyPack(1); }
    void OnClickedBuy2Btn() { BuyPack(2); }
    void OnClickedBuy3Btn() { BuyPack(3); }
    void OnClickedBuy4Btn() { BuyPack(4); }

private:
    void BuyPack(int pack);
    static void Reward(const MonopolyPackPanel* panel, int min, int max);
    void RewardInit(const CommodityItem& good, engine::Vec3 position) const;
    void SetLanguageInit();
    int PriceId(int pack) const;

    std::array<int, kPacks> priceIds_{};
};

}  // namespace game

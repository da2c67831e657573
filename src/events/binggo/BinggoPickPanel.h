#pragma once

#include <any>
#include <array>
#include <vector>

#include "core/CommodityItem.h"
#include "store/TickingPanel.h"

namespace engine {
class Text;
}

namespace game {

// The ball shop: four packs for money over nine goods. Bought balls fly into the launcher;
// the other goods fly and are granted at once.
class BinggoPickPanel : public TickingPanel {
public:
    static constexpr int kGoods = 9;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnDescText = nullptr;
    std::array<engine::Text*, 4> BtnTexts{};
    std::vector<CommodityItem> List;

    // The goods in shop order, and the positions [first, end) each pack hands out.
    static const std::vector<CommodityItem>& Goods();
    static std::array<int, 2> PackRange(int pack);
    // The pack's price id from the schedule and its purchase tag.
    static int PriceId(int pack);
    static std::string Tag(int pack);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

    void OnClickedBuy1Btn() { Buy(0); }
    void OnClickedBuy2Btn() { Buy(1); }
    void OnClickedBuy3Btn() { Buy(2); }
    void OnClickedBuy4Btn() { Buy(3); }
    void Reward(int min, int max);

private:
    void Buy(int pack);
    void Normal(const CommodityItem& item, engine::Vec3 start) const;
    void SetPriceTexts();
};

}  // namespace game

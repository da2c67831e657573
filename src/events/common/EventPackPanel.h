#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "store/TickingPanel.h"

namespace engine {
class Text;
}

namespace game {

struct GardenInfo;

// The ball shop of the card and table games: four packs for money over nine goods, entry N
// drawn by "bg/icon" + N and "bg/text" + N. Bought balls go to the game's own count and fly
// into its panel; the other goods fly and are granted at once. The games say which goods,
// which schedule and where the balls go.
class EventPackPanel : public TickingPanel {
public:
    static constexpr int kGoods = 9;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnDescText = nullptr;
    std::array<engine::Text*, 4> BtnTexts{};
    std::vector<CommodityItem> List;

    // The positions [first, end) each pack hands out: 1-2, 3-5, 6-9 and all nine.
    static std::array<int, 2> PackRange(int pack);
    // The pack's price id from a schedule, 0 for no pack.
    static int PriceId(const GardenInfo& info, int pack);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

    void OnClickedBuy1Btn() { Buy(0); }
    void OnClickedBuy2Btn() { Buy(1); }
    void OnClickedBuy3Btn() { Buy(2); }
    void OnClickedBuy4Btn() { Buy(3); }
    void Reward(int min, int max);

protected:
    struct Shop {
        int activity = 0;
        int titleRow = 0;
        engine::Vec2 iconFit{};
        CommodityType ball = CommodityType::Ball;
    };
    virtual Shop Kind() const = 0;
    virtual const std::vector<CommodityItem>& Goods() const = 0;
    virtual int PriceIdOf(int pack) const = 0;
    // Purchases start only while this holds.
    virtual bool IsOpen() const { return true; }
    // Bought balls: counted by the game and flown from `start` (world space).
    virtual void AddBalls(int count, engine::Vec3 start) = 0;

private:
    void Buy(int pack);
    void Normal(const CommodityItem& item, engine::Vec3 start) const;
    void SetPriceTexts();
};

}  // namespace game

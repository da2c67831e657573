#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The level-up pack: a timed offer for money after each level-up from level 6, its goods and
// price by the player's level (below 37, or from 37).
class AnnaPickPanel : public TickingPanel {
public:
    static constexpr const char* kName = "AnnaPickPanel";
    static constexpr const char* kButton = "Left/AnnaPickBtn";  // the top bar's pack button
    static constexpr int kTitleRow = 725;
    static constexpr int kHighLevel = 37;
    static constexpr float kIconFit = 84;

    // The goods, their places in Content, Content's own place and the price id for a level.
    struct Pack {
        std::vector<CommodityItem> goods;
        std::vector<engine::Vec2> places;
        engine::Vec2 content{};
        int priceId = 0;
    };
    static Pack PackOf(int level);
    // The purchase tag: "22_" + level + "_" + price id.
    static std::string Tag(int level);
    // The top bar's pack button, every second: shown with its countdown while the offer runs.
    static void UpdateAnnaPickTime(int time);

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Node* Bg1 = nullptr;
    engine::Node* Bg2 = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;

    static const PartTable<AnnaPickPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;
    void OnClickedBuyBtn();

private:
    void GoodsInit(const Pack& pack);
    void Bought(int level);
};

}  // namespace game

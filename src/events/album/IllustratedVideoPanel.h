#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The daily offer: an album item for a video, a rarer one for diamonds, once each a game day.
class IllustratedVideoPanel : public BasePanel {
public:
    static constexpr int kTitleRow = 685;
    static constexpr int kVideoRow = 14;

    engine::Text* TitleText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* GrayVideoText = nullptr;
    engine::Node* VideoBtn = nullptr;
    engine::Node* DiamondBtn = nullptr;
    engine::Node* GrayVideo = nullptr;
    engine::Node* GrayDiamond = nullptr;
    engine::Node* Icon1 = nullptr;
    engine::Node* Icon2 = nullptr;
    // The diamond offer's price on its button and on its greyed twin, from the amount it spends.
    engine::Text* DiamondPriceText = nullptr;
    engine::Text* GrayDiamondPriceText = nullptr;

    static const PartTable<IllustratedVideoPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedVideoBtn();
    void OnClickedDiamondBtn();

private:
    void BtnInit();
};

}  // namespace game

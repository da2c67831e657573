#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// Colour points for sale: a point for a video a limited number of times a day, and two
// purchases at the schedule's two prices.
class DrawPackPanel : public BasePanel {
public:
    static constexpr int kOptions = 3;
    static constexpr const char* kVideoCode = "1013_2";
    static constexpr float kIconBox = 128;

    engine::Text* TitleText = nullptr;
    engine::Text* TipText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    engine::Text* Btn3Text = nullptr;
    engine::Text* Btn4Text = nullptr;
    engine::Text* FreeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Btn1 = nullptr;
    engine::Node* GrayBtn = nullptr;
    engine::Node* Role = nullptr;
    std::vector<engine::Node*> Items;
    int Index = 0;

    static const PartTable<DrawPackPanel>& Parts();
    // The purchase tag of a price id: "1021_1_" and the id.
    static std::string Tag(int priceId);
    static int PriceId(int option);
    // Whether today's videos are used up for the player's group.
    static bool VideosUsed();
    // The option's goods: points to the count (and the panel's flight), others paid; saved once.
    static void BuySuccess(const std::string& tag, int index, const DrawPackPanel* shown);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void VideoInit();
    void OnClickedBuyBtn(int index);
    void OnClickedJumpBtn();

private:
    void OnClickedVideo() { OnClickedBuyBtn(0); }
    void OnClickedBuy1() { OnClickedBuyBtn(1); }
    void OnClickedBuy2() { OnClickedBuyBtn(2); }
    engine::Node* Entry(int option, const char* kind, int entry) const;
};

}  // namespace game

#pragma once

#include <any>
#include <array>
#include <vector>

#include "core/CommodityItem.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The pack: three tiers bought in order at the event's one price, each the current board's
// centre item with diamonds and energy.
class MagicPackPanel : public TickingPanel {
public:
    static constexpr int kTiers = 3;
    static constexpr float kIconBox = 110;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    std::array<engine::Text*, kTiers * 2> PriceTexts{};  // Btn1..3Text, Gray1..3Text
    std::vector<engine::Text*> Texts;
    std::vector<engine::Image*> Icons;
    std::array<engine::Node*, kTiers> Btns{};
    std::array<engine::Node*, kTiers> Grays{};

    static const PartTable<MagicPackPanel>& Parts();
    // Tier `tier`'s goods: the centre item of `items`, then diamonds and energy.
    static std::array<CommodityItem, 3> Tier(const std::vector<int>& items, int tier);
    // A purchase of `tier`, paid and recorded in one save; false for a tier out of turn.
    static bool BuySuccess(int tier, const MagicPackPanel* shown);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
    void OnClickedBuyBtn(int index);
    void BtnInit();

private:
    void OnClickedBuy1() { OnClickedBuyBtn(0); }
    void OnClickedBuy2() { OnClickedBuyBtn(1); }
    void OnClickedBuy3() { OnClickedBuyBtn(2); }
};

// The start pop-up: its guide step on the button, and on closing the board opens.
class MagicStartPanel : public TickingPanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* TipText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Btn = nullptr;

    static const PartTable<MagicStartPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
};

// The rules.
class MagicDemandPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* BtnText = nullptr;

    static const PartTable<MagicDemandPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
};

}  // namespace game

#pragma once

#include <any>
#include <functional>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// Confirms buying the next backpack slot at its price; the buy button runs the purchase.
class BuyKnapsackPanel : public BasePanel {
public:
    static const PartTable<BuyKnapsackPanel>& Parts();
    static constexpr const char* kName = "BuyKnapsackPanel";
    static constexpr int kTitleRow = 217;
    static constexpr int kDescRow = 218;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    std::function<void()> Call;
    int Count = 0;

    // The price of the next slot: (5c - 25)(c - 6) / 2 + 50 diamonds, c = slots not gained
    // from the expansion item.
    static int BackDiamond();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedBuyBtn();
    void OnClickedCloseBtn() override;
};

}  // namespace game

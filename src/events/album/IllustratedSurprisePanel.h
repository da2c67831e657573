#pragma once

#include <any>
#include <array>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The surprise pack: two album items and energy for real money, as often as bought.
class IllustratedSurprisePanel : public BasePanel {
public:
    static constexpr int kTitleRow = 686;

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    std::array<engine::Node*, 3> Icon{};

    static const PartTable<IllustratedSurprisePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedBuyBtn();
};

}  // namespace game

#pragma once

#include <any>
#include <array>

#include "ui/BasePanel.h"

namespace engine {
class Node;
}

namespace game {

// Three energy packs for money. Nothing in the game shows its button; the panel is built for
// whoever wants to offer it.
class DayPickPanel : public BasePanel {
public:
    static constexpr std::array<int, 3> kPriceIds{9, 11, 10};
    static constexpr std::array<int, 3> kEnergy{600, 1500, 1800};

    std::array<engine::Node*, 3> Icon{};

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void SetLanguageInit();
    void OnClickedBuyBtn(int index);
    void GetReward(int index);
};

}  // namespace game

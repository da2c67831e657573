#pragma once

#include <any>
#include <array>
#include <functional>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// The energy pack: three energy packs for money in the half hour after the day's first run-out.
class StrengthPackPanel : public TickingPanel {
public:
    static constexpr std::array<int, 3> kPriceIds{1, 7, 2};
    static constexpr std::array<int, 3> kEnergy{250, 480, 820};

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    std::array<engine::Text*, 3> DescTexts{};
    std::array<engine::Text*, 3> OldPriceTexts{};
    std::array<engine::Text*, 3> CountTexts{};
    std::array<engine::Text*, 3> BtnTexts{};
    engine::Text* Pack3Desc3Text = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    static int CountFullStrengthTime(int time);
    void OnClickedBuyBtn(int index);
    // A bought pack's energy flies from its picture; the panel closes.
    void Bought(int index);
    void OnClickedCloseBtn() override;
};

}  // namespace game

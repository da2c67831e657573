#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// 100 energy for diamonds (the first time free, then doubling each purchase of the day) and,
// within the user group's limits, 20 energy for a video.
class NotEnoughEnergyPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Node* Item1 = nullptr;
    engine::Node* Item2 = nullptr;
    engine::Text* BlueBtnText = nullptr;
    engine::Text* GreenBtnText = nullptr;
    int Count = 0;

    static const PartTable<NotEnoughEnergyPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void VideoBtnInit();
    void CountInit(bool state);
    static bool IsPayOverThreeDay();
    void OnClickedFreeBtn();
    void OnClickedBuyBtn();
    void BuyEnergy(engine::Vec3 p, int count) const;
};

}  // namespace game

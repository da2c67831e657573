#pragma once

#include <any>

#include "ui/BasePanel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The event's pop-up: at the start it leads to the table (with tutorial step 173 on its button);
// at the end it turns the balls left into energy, ten each, paid once.
class PinballStartPanel : public BasePanel {
public:
    static constexpr int kEnergyPerBall = 10;

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* EndDesc1Text = nullptr;
    engine::Text* EndDesc2Text = nullptr;
    engine::Text* EndCountText = nullptr;
    engine::Node* EndObj = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Btn = nullptr;
    bool IsStrat = true;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedStartBtn();
    void OnClickedHideBtn();

private:
    void GuideInit();
    void RewardInit();
    void EndDone();
};

}  // namespace game

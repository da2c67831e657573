#pragma once

#include <any>

#include "ui/BasePanel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The level list: each level's goods, the levels done dimmed with a tick, and the final reward
// behind a wiggling chest.
class BinggoRewardPanel : public BasePanel {
public:
    static constexpr float kDoneAlpha = 0.5f;

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Box = nullptr;
    engine::Node* Reward = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedBoxBtn();
    void OnClickedHideBoxBtn();
    void ClosePanel();

private:
    void ContentInit();
    void ItemInit(engine::Node& row, int index) const;
    void ItemsInit();
    void BoxAnimation();
    void KillBoxAnimation();
    void HideRewardBox();
};

}  // namespace game

#pragma once

#include <any>
#include <array>

#include "events/common/BinggoInfoPanel.h"
#include "ui/BasePanel.h"

namespace engine {
class ClipPlayer;
class Node;
class Text;
}  // namespace engine

namespace game {

// The grid shooter's rules. The last line says how the rewards are paid: at once, as each level
// fills (the gift box's row says they wait there).
class FortuneInfoPanel : public BinggoInfoPanel {
public:
    static constexpr int kPaidRow = 10962;

protected:
    std::array<int, 5> Rows() const override { return {296, 580, 3057, 3058, kPaidRow}; }
};

// Out of shots: five for 10 x 2^(purchases today) diamonds, or back to the board to earn them.
class FortuneInsufficientPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BlueBtnText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Icon = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedBuyBtn();
    void OnClickedJumpBtn();
};

// The final box after the last level: it shakes until opened, shows the final reward (paid with
// the last level) and hands over to the end pop-up.
class FortuneBoxPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Node* Icon = nullptr;
    engine::ClipPlayer* Spine = nullptr;  // the scene's clip: "stand" once at each opening

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedHideBtn();
    void ClosePanel();

private:
    void Shake(int step);
};

}  // namespace game

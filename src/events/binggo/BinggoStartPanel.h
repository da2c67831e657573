#pragma once

#include <any>

#include "ui/BasePanel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The event's first pop-up. While the tutorial is due its finger points at the start button,
// and its queue entry stays until the card's panel has been opened and closed.
class BinggoStartPanel : public BasePanel {
public:
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Btn = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedStartBtn();

private:
    void GuideInit();
};

}  // namespace game

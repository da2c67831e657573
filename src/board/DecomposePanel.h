#pragma once

#include <functional>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// Confirms the split tool (154) or the upgrade tool (152) on an item. The fail step runs on
// every close, also after a confirm, so the board's end-of-drag step always runs.
class DecomposePanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    engine::Node* Add = nullptr;
    engine::Node* Arrow = nullptr;
    engine::Image* Icon1 = nullptr;
    engine::Image* Icon2 = nullptr;
    engine::Image* Icon3 = nullptr;
    engine::Image* Icon4 = nullptr;
    std::function<void()> SuccessCall;
    std::function<void()> FailCall;

    static const PartTable<DecomposePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DataInit(int itemId, int propId, std::function<void()> success, std::function<void()> fail);
    void OnClickedDetermineBtn();
    void OnClickedCloseBtn() override;
};

}  // namespace game

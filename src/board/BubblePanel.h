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

// Asks whether to pop a bubble; the caller's pop step runs once, after the panel has closed.
class BubblePanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* RedBtnText = nullptr;
    engine::Text* GreenBtnText = nullptr;
    engine::Node* Bubble = nullptr;
    engine::Image* Icon = nullptr;
    std::function<void()> SuccessCall;

    static const PartTable<BubblePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DataInit(std::function<void()> callback) { SuccessCall = std::move(callback); }
    void OnClickedRedBtn();

private:
    void BubbleAnimation();
};

}  // namespace game

#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct DigRow;

// The end of a dig event: the tools left turn into energy, five each, paid by the main button
// once. Its texts are written at every showing, so what it shows is what it pays.
class DigEndPanel : public BasePanel {
public:
    static constexpr int kEnergyPerTool = 5;

    explicit DigEndPanel(const DigRow& row) : row_(&row) {}

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Box = nullptr;

    static const PartTable<DigEndPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    // The main button: pays, zeroes the tools and clears the end flag in one save.
    void OnClickedHideBtn();

private:
    void SetLanguageInit();
    void ShakeAnimation(int count);
    void ClosePanel();

    const DigRow* row_;
};

}  // namespace game

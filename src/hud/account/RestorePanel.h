#pragma once

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// Explains restoring an account's progress and leads to the login panel.
class RestorePanel : public BasePanel {
public:
    static constexpr const char* kName = "RestorePanel";

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;

    static const PartTable<RestorePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedLoginBtn();
};

}  // namespace game

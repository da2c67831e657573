#pragma once

#include <array>
#include <functional>
#include <string>

#include "hud/account/LoginTipData.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A small message with one button: the first account sign-in, the sign-out question and the
// cloud save that cannot be kept.
class LoginTipPanel : public BasePanel {
public:
    static constexpr const char* kName = "LoginTipPanel";

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    std::array<std::string, 2> SpriteList{"icon/tip_success", "icon/tip_notice"};
    engine::Image* Icon = nullptr;
    std::function<void()> Call;

    static const PartTable<LoginTipPanel>& Parts();
    void AwakeInit() override;
    // `data` holds a LoginTipData.
    void Init(const std::any& data) override;
    void OnClickedBtn();
};

}  // namespace game

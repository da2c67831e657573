/*
 * Declares the rules panel: a title and four description texts, with its set-up hooked into
 * BasePanel through AwakeInit and Init.
 */
#pragma once

#include <any>

#include "ui/BasePanel.h"

namespace engine {
class Text;
}

namespace game {

// The rules.
class BinggoInfoPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* Desc4Text = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
};

}  // namespace game

#pragma once

#include <any>
#include <array>

#include "ui/BasePanel.h"

namespace engine {
class Text;
}

namespace game {

// The rules: a title and four lines. The table game shows its own rows in the same panel shape.
class BinggoInfoPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* Desc4Text = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;

protected:
    // The language rows of the title and the four lines.
    virtual std::array<int, 5> Rows() const { return {296, 933, 929, 934, 88}; }
};

}  // namespace game

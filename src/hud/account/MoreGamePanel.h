#pragma once

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The maker's other games; the button jumps to them through the host.
class MoreGamePanel : public BasePanel {
public:
    static constexpr const char* kName = "MoreGamePanel";

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;

    static const PartTable<MoreGamePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedJumpBtn() const;
};

}  // namespace game

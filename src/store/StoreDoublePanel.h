#pragma once

#include <any>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// Announces the player's double-diamond period and leads to the diamond packs.
class StoreDoublePanel : public TickingPanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;

    static const PartTable<StoreDoublePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void ClosePanel();
    void OnClickedCloseBtn() override;
    void OnClickedJumpBtn();
};

}  // namespace game

#pragma once

#include <any>
#include <functional>

#include "ui/BasePanel.h"
#include "ui/MagnifierType.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// One magnifier of the hidden-object game for 5 diamonds or a video.
class BuyMagnifierPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* BlueText = nullptr;
    engine::Text* GreenText = nullptr;
    MagnifierType Type = MagnifierType::SeekPanel;

    static const PartTable<BuyMagnifierPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedVideoPanel();
    void OnClickedDiamondPanel();
    void RefreshSeekPanel();
    // The hidden-object panel's magnifier button redraw, filled by that game.
    static std::function<void()>& SeekBtnInit();
};

}  // namespace game

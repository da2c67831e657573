#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// Says how many diamonds are missing and leads to the shop's diamond packs.
class NotEnoughDiamondPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;

    static const PartTable<NotEnoughDiamondPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedShopBtn();
    void OnClickedCloseBtn() override;

private:
    void Close(bool toShop);
};

}  // namespace game

#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

class CanvasMgr;

// What the running special order will pay, shown from its card. It only shows: its button
// closes it, since the order pays through its completion panel.
class SpecialRewardPanel : public BasePanel {
public:
    static const PartTable<SpecialRewardPanel>& Parts();
    static constexpr const char* kName = "SpecialRewardPanel";
    static constexpr int kTitleRow = 234;
    static constexpr int kBtnRow = 236;
    static constexpr int kRewardNodes = 3;

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* DescText = nullptr;
    std::vector<engine::Node*> ItemList;
    std::vector<CommodityItem> Data;

    // The opener: Init with the list, then the description.
    static void Show(CanvasMgr* mgr, const std::vector<CommodityItem>& list, int languageId);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DataInit(int languageId);
    void OnClickedItemBtn(int itemId);
};

}  // namespace game

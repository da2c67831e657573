/*
 * Holds the pop-up for one cell's payment and hand-in. DataInit supplies the cell and its rewards,
 * Init picks the grey or active view, and a plain close counts as hiding.
 */
#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// What a cell pays, and its hand-in while its item lies on the board; grey otherwise.
class MagicRewardPanel : public BasePanel {
public:
    // Distance between slot centres, which also gives Content its width: three slots make 468.
    static constexpr float kSlot = 156;
    static constexpr float kSlotIcon = 100;
    static constexpr float kIconBox = 120;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* GrayText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* Gray = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Complete = nullptr;
    // Kept with Index from DataInit, so the hand-in pays the list that was shown.
    std::vector<CommodityItem> Rewards;
    int Index = 0;

    static const PartTable<MagicRewardPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DataInit(std::vector<CommodityItem> rewards, int index);
    void OnClickedSubmitBtn();
    void OnClickedHideBtn();
    void OnClickedInfoPanel();
    void OnClickedCloseBtn() override { OnClickedHideBtn(); }
};

}  // namespace game

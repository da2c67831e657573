#pragma once

#include <functional>
#include <vector>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct MergeItemInfoExcelItem;

// Lets the player choose what a pick box becomes: on the main board, or through `pickAction`
// on the board that opened the panel.
class PickBoxPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* GrayBtnText = nullptr;
    engine::Node* Choose = nullptr;
    engine::Node* GrayBtn = nullptr;
    std::vector<engine::Node*> ItemList;
    int Index = -1;
    int ChooseIndex = -1;
    const MergeItemInfoExcelItem* Info = nullptr;
    // Set by an event board that opened the panel; every opening sets it again (or clears it).
    std::function<void(int itemId)> pickAction;

    static const PartTable<PickBoxPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DataInit(int index) { Index = index; }
    void ItemInit();
    void OnClickedItemBtn(int index);
    void OnClickedPickBtn();
};

}  // namespace game

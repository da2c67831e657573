#pragma once

#include <vector>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct GameStageInfoExcelItem;

// The player's level, the experience towards the next one and the current level's rewards.
class LevelPanel : public BasePanel {
public:
    static constexpr float kBarWidth = 360;
    static constexpr float kBarHeight = 30;

    engine::Text* TitleText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* ExpText = nullptr;
    engine::Node* Top = nullptr;
    std::vector<engine::Node*> ItemList;
    const GameStageInfoExcelItem* Info = nullptr;

    static const PartTable<LevelPanel>& Parts();
    void AwakeInit() override;
    // `data` is the bar's fill, a float from 0 to 1.
    void Init(const std::any& data) override;
    void ItemInit();
    void OnClickedItemBtn(int itemId) const;
};

}  // namespace game

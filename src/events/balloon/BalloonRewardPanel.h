#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The prize of the level just cleared (already paid): closing flies it to its targets and
// hands over to the next wall.
class BalloonRewardPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Content = nullptr;
    std::vector<CommodityItem> List;

    static const PartTable<BalloonRewardPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    // Rewards in rows copied from `item` under `content`: each row's "icon" fitted into `fit`
    // and its "text" the amount.
    static void ShowRows(engine::Node* content, const engine::Node* item, const std::vector<CommodityItem>& list, engine::Vec2 fit);

private:
    void ContentInit();
};

}  // namespace game

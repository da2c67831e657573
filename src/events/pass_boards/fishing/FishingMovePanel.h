#pragma once

#include <any>

#include "core/CommodityItem.h"
#include "events/pass_boards/fishing/FishingSidePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

// The catch panel: the fish just caught with its name, rarity and weight, or the currency a
// catch paid once the fish's record was full. Its close hands back to the board.
class FishingMovePanel : public FishingSidePanel {
public:
    static constexpr const char* kName = "FishingMovePanel";

    engine::Node* Black = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* New = nullptr;
    engine::Node* GuangPrefab = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Node* Content = nullptr;
    engine::ClipPlayer* Ani = nullptr;
    engine::Node* Reward = nullptr;
    engine::Image* RewardIcon = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* Desc4Text = nullptr;
    int Code = -1;
    // The catch paid its currency instead of being recorded.
    bool IsPaid = false;

    static const PartTable<FishingMovePanel>& Parts();
    static CommodityItem GetCommodityItem(CommodityType type, int itemId, int count) { return {type, itemId, count}; }

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DisplayAni();
    void PlayDisplayAnimationFinish();
    void ChangeReward();
    void OnClikedHideBtn();
    void PlayUnDisplayAnimationFinish();

private:
    int Catches() const;
};

}  // namespace game

#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "events/common/PickOfferPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct HalloweenRow;

// The collection event's pick game: a column of four offers of the chain, the top one open, a
// milestone bar over the points, and the pick time's countdown (the panel closes at its end).
class HalloweenPickPanel : public PickOfferPanel {
public:
    static constexpr int kSlots = 4;
    static constexpr float kSlotStep = 320;
    static constexpr int kRewardTitleRow = 18;
    static constexpr float kBarWidth = 242;
    static constexpr float kBarHeight = 30;
    static constexpr int kCoins = 7;

    explicit HalloweenPickPanel(const HalloweenRow& row);

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* RewardCountText = nullptr;
    engine::Image* RewardIcon = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    std::vector<CommodityItem> RewardList;

    static const PartTable<HalloweenPickPanel>& Parts();
    static const PickOfferLook& Look(const HalloweenRow& row);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void ProgressInit();
    void ItemInit(engine::Node& node, int slot);
    void ItemAnimation();
    // The points fly to `Icon`; the bar draws the new points when the last one lands.
    void CoinAnimation();
    void UpdateItem();
    void ClosePanel();
    void OnClickedCloseBtn() override;

protected:
    // The offer is paid: its goods show, and the column moves on when that panel closes.
    void Reward(int priceId) override;
    std::function<void()> PaidAway() const override;

private:
    void Disapper(std::vector<CommodityItem> milestones);
    void ShowRewardList();
    const HalloweenRow* row_;
};

}  // namespace game

#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The pass's shop and till: sells the VIP track and, once the pass has ended, pays out every
// reached reward that was not claimed.
class FeierPassRewardPanel : public BasePanel {
public:
    static constexpr const char* kName = "FeierPassRewardPanel";
    static constexpr float kEntryInterval = 0.05f;

    bool IsReward = false;
    std::vector<CommodityItem> List;
    engine::Node* Vip = nullptr;
    engine::Node* Reward = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* VipBtnText = nullptr;
    engine::Text* RewardBtnText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;

    static const PartTable<FeierPassRewardPanel>& Parts();
    void AwakeInit() override;
    // A bool: true for the VIP offer, false for the payout.
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void VipInit();
    void RewardInit();
    void OnClickedBuyBtn();
    void OnClickedRewardBtn();
    void OnClickedItemBtn(int index);

    // The purchase tag of the VIP track.
    static std::string Tag(int priceId);

private:
    void ShowEntries();
    void AddEntry();
    void EntryInit(engine::Node& entry, int index);
    void Finish();
    int shown_ = 0;
};

}  // namespace game

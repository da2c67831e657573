#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// Sells the dice event's VIP pass (offer mode) and hands out the reached pass rewards (collect
// mode). After the event's end the rewards are already paid by the end step; the panel only
// shows them.
class MonopolyRewardPanel : public BasePanel {
public:
    static constexpr const char* kName = "MonopolyRewardPanel";
    static constexpr float kCellEvery = 0.04f;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BuyText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Buy = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Close = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    std::vector<CommodityItem> List;

    static const PartTable<MonopolyRewardPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    void OnClickedBuyBtn();
    void OnClickedCollectBtn();
    void OnClickedRewardBtn();
    static bool IsActivityIng();
    // Whether the list on show was paid already (by the end step or the VIP purchase after it).
    bool ShowsPaid() const { return showsPaid_; }

private:
    void RewardInit();
    void VipInit();
    void RewardListInit();
    void VipListInit();
    void ItemInit(engine::Node* cell, int index);
    void ContentInit();
    engine::Routine CreateItem();
    void CellsInit();
    void ClosePanel();
    // The purchase's success: the pass, and after the end its VIP rewards at once.
    static void Bought(const engine::Handle<MonopolyRewardPanel>& panel);

    engine::RoutineHandle creating_;
    int priceId_ = 0;
    bool showsPaid_ = false;
};

}  // namespace game

#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct CastleData;
struct CastleRow;

// The task track's reward panel: the buy face sells the VIP side while the event runs; the
// collect face, at the end, pays the reached rows' unclaimed rewards once, after offering VIP
// to a player without it.
class CastleRewardPanel : public BasePanel {
public:
    static constexpr float kBigMul = 1.5f;
    static constexpr int kBigPoints = 2000;

    explicit CastleRewardPanel(const CastleRow& row) : row_(&row) {}

    engine::Text* TitleText = nullptr;
    engine::Text* VipBtn1Text = nullptr;
    engine::Text* VipBtn2Text = nullptr;
    engine::Text* RewardDescText = nullptr;
    engine::Text* ViewBuyBtnText = nullptr;
    engine::Node* Vip = nullptr;
    engine::Node* View = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* ViewCollectBtn = nullptr;
    engine::Node* ViewBuyBtn = nullptr;
    engine::Node* Confirm = nullptr;
    engine::Node* ConfirmBg = nullptr;
    bool IsReward = false;
    bool IsBuy = false;
    std::vector<CommodityItem> List;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void BuyInit();
    void CollectInit();
    void ViewInit();
    void ShowConfirm();
    void OnClickedBuy1Btn();
    void OnClickedBuy2Btn();
    void OnClickedBuyBtn();
    void OnClickedCollectBtn();
    void OnClickedGiveUpBtn();
    void OnClickedCloseConfirmBtn();
    void OnClickedCloseBtn() override;

private:
    bool Ended() const;
    void Buy(int price, bool endOffer, void (*grant)(CastleData&), std::function<void(CastleRewardPanel&)> shown);
    void CloseSteps();
    void ItemInit(engine::Node& card, const CommodityItem& item) const;
    const CastleRow* row_;
};

}  // namespace game

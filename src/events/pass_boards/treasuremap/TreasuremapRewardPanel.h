#pragma once

#include <any>

#include "events/pass_panels/PassRewardListPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// The Treasuremap end panel: the VIP and the super track offered once more (a purchase sets
// the track's flag, its rewards come with the collection), then everything but the treasure
// chain's pieces collected.
class TreasuremapRewardPanel : public PassRewardListPanel {
public:
    using PassRewardListPanel::PassRewardListPanel;

    static constexpr int kVipOffer = 0;
    static constexpr int kSuperOffer = 1;
    static constexpr int kCollect = 2;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    engine::Text* Btn3Text = nullptr;
    engine::Node* Btn1 = nullptr;
    engine::Node* Btn2 = nullptr;
    engine::Node* Btn3 = nullptr;
    int Type = kVipOffer;

    static const PartTable<TreasuremapRewardPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void SetLanguageInit();
    void VipInit();
    void SuperInit();
    void RewardInit();
    void CheckInit();
    void OnClickedBuyVipBtn();
    void OnClickedBuySuperBtn();
    void OnClickedRewardBtn();
    void OnClickedEndBtn();
    void ClosePanel();

private:
    void Step(int type, engine::Node* button, int title, int desc);
    void Offer(int type, int track, engine::Node* button, int title);
    void Buy(bool super);
};

}  // namespace game
